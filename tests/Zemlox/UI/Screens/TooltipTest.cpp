/*
 * Checks where a tip's frame and arrow land around a target, how the tip fades, and that its hooks
 * run once even if OnCreate closes it, destroys it or fails. Tests open hint_ with a screen point
 * or a node, let Settle finish the fades, and measure the frame, which is the parent of
 * hint_->View. Positions are counted from the middle of the canvas, so its edges lie at 270 and
 * 480 either way.
 */
#include "Host/Assets/Asset.h"
#include "ScreenTest.h"
#include "VelkEngine/InputEvent/InputEventDispatcher.h"
#include "Zemlox/UI/TipsManager.h"

namespace Velk::Zemlox::UI {

struct Hint : Recorded<ITipUI> {
    TipDirection Direction() const override { return Side; }
    TipDirection Side = TipDirection::Top;
};

DESCRIBE_TYPE(Hint) {
    type.Method(MEMBER(OnClick_Button));
}

namespace {

constexpr Vector2 ScreenCenter(270, 480);

class TooltipTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        const std::string picture(Base::AsText(Host::NewAsset<Host::Texture2D>(20, 10)->EncodePng()));
        AddBundle("views", {{"Hint.scenode", ViewTemplate},
                            {"tip_bg.png", picture},
                            {"tip_arrow_top.png", picture},
                            {"tip_arrow_bottom.png", picture},
                            {"tip_arrow_right.png", picture}});
        InputEventDispatcher::Init();
        TipsManager::Init(layer_);
    }

    // Needs a view, which Recorded stores before it runs a deed, so even a deed in OnCreate may
    // call this.
    Node Frame() const { return ParentOf(hint_->View); }
    // The lower left corner, taking the frame's position as its middle.
    Vector2 FrameCorner() const { return PosOf(Frame()) - SizeOf(Frame()) / 2.0F; }

    const std::shared_ptr<Hint> hint_ = Base::New<Hint>();
};

// The frame is 134 wide and 85 high. Above a target at x = -250 it would begin at -317, so it
// slides 47 right to the edge at -270, and the arrow moves 47 left to stay on the target. To the
// right of (250, 470) it would reach up to 512.5, so it slides down 32.5 and the arrow moves up as
// much; across that side nothing slides, and the left edge stays at 250 + 17.
TEST_F(TooltipTest, FrameLiesOnItsSideAndSlidesAlongTheCanvasEdge) {
    const struct {
        TipDirection Side;
        Vector2 Target, Corner, Arrow;
    } cases[] = {
        {TipDirection::Top, {0, 0}, {-67, 2}, {0, -29.5}},
        {TipDirection::Bottom, {0, 0}, {-67, -90}, {0, 32.5}},
        {TipDirection::Left, {0, 0}, {-151, -42.5}, {64, 0}},
        {TipDirection::Right, {0, 0}, {17, -42.5}, {-64, 0}},
        {TipDirection::Top, {-250, 0}, {-270, 2}, {-47, -29.5}},
        {TipDirection::Right, {250, 470}, {267, 395}, {-64, 32.5}},
    };
    for (const auto& [side, target, corner, arrow] : cases) {
        SCOPED_TRACE(Base::Format("{0} of {1}", side, target));
        hint_->Side = side;
        TipsManager::Open(ScreenCenter + target, hint_);
        Settle();
        EXPECT_THAT(ChildNames(Frame()), ElementsAre("background", "arrow", testing::_));
        EXPECT_THAT(SizeOf(NodeAt(Frame(), "background")), IsAt(134, 85));
        EXPECT_THAT(FrameCorner(), IsAt(corner.x, corner.y));
        // The view of 100 by 40 has 17 pixels around it at the sides and the top and 28 below, so
        // its middle lies 5.5 above the frame's.
        EXPECT_THAT(PosOf(hint_->View), IsAt(0, 5.5));
        EXPECT_THAT(PosOf(NodeAt(Frame(), "arrow")), IsAt(arrow.x, arrow.y));
        // No picture for the left is bundled: a tip on the left is expected to show a mirrored
        // arrow.
        EXPECT_EQ(NodeAt(Frame(), "arrow")->GetTransform()->LocalScale().x, side == TipDirection::Left ? -1 : 1);
    }
    EXPECT_EQ(ScreensOnLayer(), 1);
}

TEST_F(TooltipTest, ContentThatOnCreateMadeWiderThanTheCanvasIsRightAligned) {
    hint_->When["OnCreate"] = [&] { Host::RectTransform::Of(hint_->View)->SetSizeDelta({600, 40}); };
    TipsManager::Open(ScreenCenter, hint_);
    Settle();
    // The frame is 600 + 34 wide and cannot keep to both edges. The right one wins, which puts the
    // left corner at -364.
    EXPECT_THAT(FrameCorner(), IsAt(270 - 634, 2));
}

TEST_F(TooltipTest, TargetIsANodeOfAnyCanvasOrAnObjectOfTheWorld) {
    const Node scaled = Build(R"({"Components": {"Canvas": {}, "CanvasScaler": {}}, "Children": [
        {"Name": "Icon", "Components": {"RectTransform": {"AnchoredPosition": [200, 400]}}}]})",
                              nullptr);
    TipsManager::Open(NodeAt(scaled, "Icon"), hint_, 0);
    Settle();
    // The scaler halves (200, 400) to (100, 200). With 0 as the last argument the frame starts 8
    // below the target, against 2 above it by default.
    EXPECT_THAT(FrameCorner(), IsAt(100 - 67, 200 - 8));

    Build(R"({"Components": {"Camera": {"IsMain": true, "Orthographic": true}}})", nullptr);
    const Node chest = Host::Scenode::New();
    chest->GetTransform()->SetPosition({-1, 1, 5});
    TipsManager::Open(chest, hint_, 0);
    Settle();
    EXPECT_THAT(FrameCorner(), IsAt(-96 - 67, 96 - 8));
}

TEST_F(TooltipTest, TargetWithNothingToPlaceItBySaysSoAndShowsNoTip) {
    const Node offCanvas = Build(R"({"Name": "Loose", "Components": {"RectTransform": {}}})", nullptr);
    TipsManager::Open(offCanvas, hint_);
    // The fixture builds no camera, so an object of the world has no place on the screen.
    TipsManager::Open(Host::Scenode::New("Chest"), hint_);
    Settle();
    EXPECT_EQ(ScreensOnLayer(), 0);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_THAT(Logs().Errors(), ElementsAre("Cannot find parent canvas! The tip for Loose is not shown",
                                             "Cannot find the main camera! The tip for Chest is not shown"));
}

TEST_F(TooltipTest, TipFadesInAndAPressFadesItOut) {
    TipsManager::Open(ScreenCenter, hint_);
    RunFrames(2);
    EXPECT_EQ(AlphaOf(Frame()), 0);
    RunFor(300ms);
    EXPECT_EQ(AlphaOf(Frame()), 1);

    // The press reaches the button and also starts the fade; the second press, during that fade,
    // must not bring a second OnDestroy.
    Tap(hint_->View);
    RunFor(80ms);
    EXPECT_NEAR(AlphaOf(Frame()), 0.25F, 0.001F);
    Tap(Vector2(5, 5));
    Settle();
    EXPECT_THAT(journal, ElementsAre("Hint.OnCreate", "Hint.OnClick_Button", "Hint.OnDestroy"));
    EXPECT_EQ(ScreensOnLayer(), 0);
    EXPECT_TRUE(HasNoTokens());
}

TEST_F(TooltipTest, OnCreateMayCloseTheTipDestroyItOrFail) {
    const std::function<void()> deeds[] = {TipsManager::Close, [&] { Host::Destroy(hint_->View); },
                                           [&] { Host::Destroy(Frame()); }, Fail};
    for (const auto& deed : deeds) {
        hint_->When["OnCreate"] = deed;
        TipsManager::Open(ScreenCenter, hint_);
        // Opening nothing must stay silent: the only error allowed below comes from Fail.
        TipsManager::Open(ScreenCenter, nullptr);
        Settle();
        EXPECT_THAT(TakeJournal(), ElementsAre("Hint.OnCreate", "Hint.OnDestroy"));
        EXPECT_EQ(ScreensOnLayer(), 0);
        EXPECT_TRUE(HasNoTokens());
    }
    EXPECT_THAT(Logs().Errors(), ElementsAre(HasSubstr("desc=Hint.OnCreate()")));
}

// Runs on the base fixture, without bundle or Init. The opening before Init is only logged, while
// the one after it runs both hooks though the view and the pictures are missing.
TEST_F(ScreenTest, TipWithoutItsAssetsLogsThemAndLivesItsLife) {
    const auto hint = Base::New<Hint>();
    TipsManager::Open(ScreenCenter, hint);
    TipsManager::Init(layer_);
    TipsManager::Open(ScreenCenter, hint);
    TipsManager::Close();
    Settle();
    EXPECT_THAT(Logs().Errors(),
                testing::IsSupersetOf({"Please initialize the Velk.Zemlox.UI.TipsManager first",
                                       "Cannot find tip background: tip_bg", "Cannot find tip arrow: tip_arrow_top",
                                       "Create tip UI fail, name=Hint"}));
    EXPECT_THAT(journal, ElementsAre("Hint.OnCreate", "Hint.OnDestroy"));
    EXPECT_EQ(ScreensOnLayer(), 0);
}

} // namespace
} // namespace Velk::Zemlox::UI
