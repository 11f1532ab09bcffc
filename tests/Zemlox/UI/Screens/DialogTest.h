#pragma once

#include "ScreenTest.h"
#include "Zemlox/UI/UIManager.h"

namespace Velk::Zemlox::UI {

struct TestDialog : Recorded<IDialog> {
    std::vector<Host::Color> SideColors() const override { return Sides; }
    DialogProp Props() const override { return Flags; }
    std::shared_ptr<IDialogEffect> OpenEffect() const override { return Opening; }
    std::shared_ptr<IDialogEffect> CloseEffect() const override { return Closing; }

    void OnShow() override { Note("OnShow"); }
    void OnHide() override { Note("OnHide"); }
    void OnClickBg() override { Note("OnClickBg"); }

    std::vector<Host::Color> Sides;
    DialogProp Flags = DialogProp::None;
    std::shared_ptr<IDialogEffect> Opening;
    std::shared_ptr<IDialogEffect> Closing;
};

struct A : TestDialog {};
struct B : TestDialog {};
struct C : TestDialog {};
struct Viewless : TestDialog {};

class DialogTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        AddBundle("views", {{"A.scenode", ViewTemplate},
                            {"B.scenode", ViewTemplate},
                            {"C.scenode", ViewTemplate},
                            {"Form.scenode", ViewTemplate}});
        UIManager::Init(layer_);
    }

    /// Opens the dialogs, the first lowest, and leaves the journal empty.
    static void Stack(std::initializer_list<std::shared_ptr<IDialog>> dialogs) {
        for (const auto& dialog : dialogs) {
            UIManager::Open(dialog);
        }
        Settle();
        TakeJournal();
    }

    static Node AreaOf(const std::shared_ptr<TestDialog>& dialog) { return ParentOf(dialog->View); }
    static Node RootOf(const std::shared_ptr<TestDialog>& dialog) { return ParentOf(AreaOf(dialog)); }

    const std::shared_ptr<A> a_ = Base::New<A>();
    const std::shared_ptr<B> b_ = Base::New<B>();
    const std::shared_ptr<C> c_ = Base::New<C>();
};

} // namespace Velk::Zemlox::UI
