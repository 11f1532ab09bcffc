/*
 * Checks labels that hang on objects of the world: when their view is made, where it is drawn, and
 * when it is hidden or closed. SetUp bundles a view for Plate, adds a main camera and hands layer_
 * to SceneUIManager, so that tests only open plate_ on hero_, run frames and compare. The hooks
 * that ran are read from the global journal, and plate_->When makes a hook misbehave. Hooks wait
 * for a frame, so plate_->View is looked at only after RunFrames.
 */
#include "Host/Render/Camera.h"
#include "ScreenTest.h"
#include "Zemlox/UI/SceneUIManager.h"
#include "Zemlox/UI/SceneUIWrapper.h"

namespace Velk::Zemlox::UI {

struct Plate : Recorded<ISceneUI> {};
// SetUp bundles no view under this name, so creating it fails.
struct ViewlessPlate : Recorded<ISceneUI> {};

DESCRIBE_TYPE(Plate) {
    type.Method(MEMBER(OnClick_Button));
}

namespace {

class SceneLabelTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        AddBundle("views", {{"Plate.scenode", ViewTemplate}});
        // 96 pixels for each unit of the world.
        Build(R"({"Components": {"Camera": {"IsMain": true, "Orthographic": true}}})", nullptr);
        hero_ = Host::Scenode::New("Hero");
        SceneUIManager::Init(layer_);
    }

    Node hero_;
    const std::shared_ptr<Plate> plate_ = Base::New<Plate>();
};

TEST_F(SceneLabelTest, LabelFollowsItsObjectAndIsHiddenWithIt) {
    hero_->SetActive(false);
    SceneUIManager::Open(hero_, plate_);
    // Open alone runs no hook; the view comes with a later frame, even while the object is
    // inactive.
    EXPECT_THAT(journal, IsEmpty());
    RunFrames();
    EXPECT_EQ(plate_->View->Name(), "Plate (Hero)");
    EXPECT_FALSE(plate_->View->ActiveSelf());

    hero_->SetActive(true);
    hero_->GetTransform()->SetPosition({1, -2, 5});
    RunFrames();
    EXPECT_TRUE(plate_->View->ActiveSelf());
    // One unit right and two down give 1 * 96 and -2 * 96; the template's own offset of 7 by 7 is
    // gone.
    EXPECT_THAT(PosOf(plate_->View), IsAt(96, -192));

    hero_->SetActive(false);
    // No frame runs in between, so hiding has to follow the object at once.
    EXPECT_FALSE(plate_->View->ActiveSelf());
}

TEST_F(SceneLabelTest, LabelWithoutAMainCameraIsHiddenAndSaidOnceUntilOneComes) {
    Host::Destroy(Host::Camera::Main()->GetScenode());
    SceneUIManager::Open(hero_, plate_);
    SceneUIManager::Open(hero_, Base::New<Plate>());
    RunFrames(5);
    EXPECT_FALSE(plate_->View->ActiveSelf());
    // Two labels over five frames would give ten lines if each reported for itself in each frame.
    EXPECT_THAT(Logs().Errors(),
                ElementsAre("Cannot find the main camera! Scene labels are hidden until there is one"));

    Build(R"({"Components": {"Camera": {"IsMain": true, "Orthographic": true}}})", nullptr);
    hero_->GetTransform()->SetPosition({1, -2, 5});
    RunFrames();
    EXPECT_TRUE(plate_->View->ActiveSelf());
    EXPECT_THAT(PosOf(plate_->View), IsAt(96, -192));
    EXPECT_THAT(Logs().Errors(), testing::SizeIs(1));
}

TEST_F(SceneLabelTest, LabelsShareAComponentThatRestsWithoutThem) {
    SceneUIManager::Open(hero_, plate_);
    SceneUIManager::Open(hero_, Base::New<Plate>());
    RunFrames();
    ASSERT_EQ(hero_->GetComponents<SceneUICom>().size(), 1U);
    const auto com = hero_->GetComponent<SceneUICom>();

    SceneUIManager::Close(plate_);
    EXPECT_TRUE(com->Enabled());
    SceneUIManager::CloseAll();
    EXPECT_FALSE(com->Enabled());
    SceneUIManager::Open(hero_, plate_);
    EXPECT_TRUE(com->Enabled());
}

TEST_F(SceneLabelTest, DestroyedObjectClosesEachLabelOnceEvenIfItWasNeverActive) {
    for (const bool isActive : {true, false}) {
        const Node hero = Host::Scenode::New();
        hero->SetActive(isActive);
        SceneUIManager::Open(hero, plate_);
        SceneUIManager::Open(hero, Base::New<Plate>());
        RunFrames();
        TakeJournal();

        Host::Destroy(hero);
        // The destruction has already closed this label, so the call must not add a third
        // OnDestroy.
        SceneUIManager::Close(plate_);
        RunFrames();
        EXPECT_THAT(journal, ElementsAre("Plate.OnDestroy", "Plate.OnDestroy"));
        EXPECT_EQ(ScreensOnLayer(), 0);
        EXPECT_TRUE(HasNoTokens());
    }
}

TEST_F(SceneLabelTest, LabelClosedInItsFirstFrameIsStillCreatedAndFailuresAreLogged) {
    plate_->When = {{"OnCreate", Fail}, {"OnDestroy", Fail}};
    SceneUIManager::Open(hero_, plate_);
    SceneUIManager::Close(plate_);
    // The close waits for the pending creation, so the label still counts as open until the frame
    // has run both hooks.
    EXPECT_TRUE(SceneUIManager::Has(plate_));
    RunFrames();
    EXPECT_FALSE(SceneUIManager::Has(plate_));
    EXPECT_THAT(journal, ElementsAre("Plate.OnCreate", "Plate.OnDestroy"));
    EXPECT_THAT(Logs().Errors(), ElementsAre(HasSubstr("Execute scene UI create method error, ui="),
                                             HasSubstr("Execute scene UI destroy method error, ui=")));
}

TEST_F(SceneLabelTest, HookOrHandlerMayCloseTheLabelOrDestroyItsViewOrObject) {
    // The deeds read hero_ and plate_->View when they run, so they act on the objects of the
    // current round.
    const std::function<void()> deeds[] = {[&] { SceneUIManager::Close(plate_); }, [&] { Host::Destroy(plate_->View); },
                                           [&] { Host::Destroy(hero_); }};
    for (const char* hook : {"OnCreate", "OnClick_Button", "OnDestroy"}) {
        for (const auto& deed : deeds) {
            hero_ = Host::Scenode::New();
            plate_->When = {{hook, deed}};
            SceneUIManager::Open(hero_, plate_);
            RunFrames();
            // An object at the origin shows in the middle of the 540 by 960 canvas, so this hits
            // the button if the label is still there.
            Tap(Vector2(270, 480));
            SceneUIManager::CloseAll();

            EXPECT_THAT(journal, testing::Contains(std::string("Plate.") + hook));
            // TakeJournal empties the journal, so the check for the hook has to come first.
            EXPECT_EQ(std::ranges::count(TakeJournal(), "Plate.OnDestroy"), 1) << hook;
            EXPECT_TRUE(HasNoTokens());
        }
    }
    EXPECT_THAT(Logs().Errors(), IsEmpty());
}

TEST_F(SceneLabelTest, LabelWithoutAViewCountsAsOpenButGetsNoHooks) {
    const auto label = Base::New<ViewlessPlate>();
    SceneUIManager::Open(nullptr, label);
    SceneUIManager::Open(hero_, label);
    // The first opening is still waiting for its frame, so this repeat is refused with a message.
    SceneUIManager::Open(hero_, label);
    RunFrames();
    EXPECT_THAT(Logs().Errors(), testing::IsSupersetOf<testing::Matcher<std::string>>(
                                     {HasSubstr("Bad params, go=, ui="), "Create dialog UI fail, name=ViewlessPlate",
                                      HasSubstr("Scene UI is opening, go=Hero")}));

    SceneUIManager::Close(label);
    EXPECT_FALSE(SceneUIManager::Has(label));
    EXPECT_THAT(journal, IsEmpty());
}

// The base fixture does not call SceneUIManager::Init, hence the throw.
TEST_F(ScreenTest, LabelBeforeInitIsACallerError) {
    EXPECT_THROW(SceneUIManager::Open(layer_, Base::New<Plate>()), Base::StateError);
}

} // namespace
} // namespace Velk::Zemlox::UI
