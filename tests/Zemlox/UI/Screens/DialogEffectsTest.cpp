#include "Zemlox/UI/Effects/DialogEffects.h"

#include "DialogTest.h"
#include "Zemlox/UI/DialogLocker.h"

namespace Velk::Zemlox::UI {
namespace {

using namespace Effects;

/// Completes when the test says so.
struct HeldEffect : IDialogEffect {
    void Execute(const std::shared_ptr<DialogWrapper>& /*dialog*/, std::function<void()> onCompleted) override {
        Finish = std::move(onCompleted);
    }
    std::function<void()> Finish;
};

struct FailingEffect : IDialogEffect {
    void Execute(const std::shared_ptr<DialogWrapper>& /*dialog*/, std::function<void()> /*done*/) override { Fail(); }
};

// Half-way, the easings stand at these parts of the distance.
constexpr float OutBackMiddle = 1.0876975F;
constexpr float InBackMiddle = -0.0876975F;

TEST_F(DialogTest, DefaultEffectLiftsTheViewIntoPlace) {
    UIManager::Open(a_);
    RunFrames();
    EXPECT_THAT(PosOf(a_->View), IsAt(0, -60));
    RunFor(280ms);
    EXPECT_THAT(journal, ElementsAre("A.OnCreate"));
    RunFrames();
    EXPECT_THAT(PosOf(a_->View), IsAt(0, 0));
    EXPECT_THAT(journal, ElementsAre("A.OnCreate", "A.OnShow"));
}

TEST_F(DialogTest, SideEffectsSlideTheAreaAcrossTheCanvas) {
    a_->Opening = Base::New<SideInEffect>(0.4F);
    a_->Closing = Base::New<SideOutEffect>(0.4F);
    UIManager::Open(a_);
    RunFrames();
    const Node area = AreaOf(a_);
    EXPECT_THAT(PosOf(area), IsAt(-540, 0));
    RunFor(200ms);
    EXPECT_THAT(PosOf(area), IsAt(-540 + 540 * OutBackMiddle, 0));
    Settle();

    UIManager::Close(a_);
    RunFor(200ms);
    EXPECT_THAT(PosOf(area), IsAt(324 * InBackMiddle, 0));
    RunFor(200ms);
    EXPECT_FALSE(area);
}

TEST_F(DialogTest, ZoomEffectsScaleTheArea) {
    a_->Opening = Base::New<ZoomInEffect>(0.5F);
    a_->Closing = Base::New<ZoomOutEffect>(0.4F);
    UIManager::Open(a_);
    RunFrames();
    const auto area = AreaOf(a_)->GetTransform();
    EXPECT_EQ(area->LocalScale(), Host::Vector3(0.1F));
    RunFor(500ms);
    EXPECT_EQ(area->LocalScale(), Host::Vector3(1));
    Settle();

    UIManager::Close(a_);
    RunFor(200ms);
    EXPECT_NEAR(area->LocalScale().x, 1 - 0.9F * InBackMiddle, 0.001F);
}

TEST_F(DialogTest, EffectWhoseObjectsAreDestroyedLetsLaterDialogsOpen) {
    const std::shared_ptr<IDialogEffect> effects[] = {Base::New<DefaultOpenEffect>(), Base::New<SideInEffect>(),
                                                      Base::New<SideOutEffect>(), Base::New<ZoomInEffect>(),
                                                      Base::New<ZoomOutEffect>()};
    for (const auto& effect : effects) {
        for (const bool whileClosing : {false, true}) {
            SCOPED_TRACE(Base::Format("{0}, closing: {1}", effect, whileClosing));
            a_->Opening = a_->Closing = effect;
            UIManager::Open(a_);
            if (whileClosing) {
                Settle();
                UIManager::Close(a_);
            }
            RunFrames(3);
            Host::Destroy(RootOf(a_));

            Stack({b_});
            EXPECT_TRUE(UIManager::IsShow(b_));
            UIManager::CloseAll();
            EXPECT_TRUE(HasNoTokens());
        }
    }
    EXPECT_THAT(Logs().Errors(), IsEmpty());
}

TEST_F(DialogTest, DialogDestroyedWhileOpeningDoesNotHideItsParent) {
    Stack({a_});
    UIManager::Open(b_);
    RunFrames(3);
    Host::Destroy(RootOf(b_));
    Settle();
    EXPECT_THAT(journal, ElementsAre("B.OnCreate"));
}

TEST_F(DialogTest, StackWaitsForAScriptsEffectAndHearsItOnce) {
    const auto effect = Base::New<HeldEffect>();
    a_->Closing = effect;
    Stack({a_});
    UIManager::Close(a_);
    UIManager::Open(b_);
    Settle();
    EXPECT_THAT(TakeJournal(), ElementsAre("A.OnHide"));

    effect->Finish();
    effect->Finish();
    Settle();
    EXPECT_THAT(journal, ElementsAre("A.OnDestroy", "B.OnCreate", "B.OnShow"));
}

TEST_F(DialogTest, DialogWhoseCloseEffectFailsIsDestroyedAllTheSame) {
    a_->Closing = Base::New<FailingEffect>();
    Stack({a_});
    UIManager::Close(a_);
    EXPECT_EQ(ScreensOnLayer(), 0);
    EXPECT_THAT(Logs().Errors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(DialogTest, LockedDialogIsReopenedAndUncovered) {
    DialogLocker::Lock(a_);
    EXPECT_FALSE(DialogLocker::IsReady());
    RunFrames(3);
    EXPECT_TRUE(UIManager::IsShow(a_));
    EXPECT_FALSE(DialogLocker::IsReady());
    Settle();
    EXPECT_TRUE(DialogLocker::IsReady());

    UIManager::Close(a_);
    RunFor(220ms);
    EXPECT_TRUE(UIManager::IsOpen(a_));

    c_->Flags = DialogProp::SubDialog;
    Stack({b_});
    Stack({c_});
    EXPECT_FALSE(UIManager::IsOpen(b_));
    EXPECT_TRUE(UIManager::IsOpen(c_));
    EXPECT_TRUE(DialogLocker::IsReady());
}

TEST_F(DialogTest, LockingAClassThatIsNotOpenReleasesTheLock) {
    Stack({a_});
    DialogLocker::Lock<A>();
    EXPECT_EQ(DialogLocker::Target(), a_);

    DialogLocker::Lock<B>();
    EXPECT_THAT(Logs().Errors(), ElementsAre("Cannot find dialog with type: B"));
    UIManager::Close(a_);
    Settle();
    EXPECT_EQ(UIManager::DialogsCount(), 0);
    EXPECT_TRUE(DialogLocker::IsReady());
}

} // namespace
} // namespace Velk::Zemlox::UI
