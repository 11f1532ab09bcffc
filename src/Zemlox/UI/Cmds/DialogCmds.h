#pragma once

#include "VelkEngine/Cmds/IGameCmd.h"
#include "Zemlox/UI/Cmds/Waits.h"
#include "Zemlox/UI/DialogWrapper.h"

// The commands that `UIManager` sends. All have its root as their target, and so run one after the other.
namespace Velk::Zemlox::UI::Cmds {

class ADialogCmd : public IGameCmd {
public:
    ADialogCmd(Host::Ref<Host::Scenode> root, std::shared_ptr<DialogWrapper> info)
        : root_(std::move(root)), info_(std::move(info)) {}

    ObjectKey Target() const override { return root_; }

protected:
    Host::Ref<Host::Scenode> root_;
    std::shared_ptr<DialogWrapper> info_;
};

/// Builds a dialog, keeps it invisible for the rest of the frame, and runs its creation hooks in the next.
class DialogCreateCmd : public ADialogCmd {
public:
    DialogCreateCmd(Host::Ref<Host::Scenode> root, std::shared_ptr<DialogWrapper> info, Host::Rect canvasArea,
                    Host::Rect safeArea)
        : ADialogCmd(std::move(root), std::move(info)), canvasArea_(canvasArea), safeArea_(safeArea) {}

    void Execute() override;
    bool IsEnd() override;

private:
    Host::Rect canvasArea_;
    Host::Rect safeArea_;
    NextFrame nextFrame_;
};

/// Lasts as long as the open effect, but does not wait for that of a dialog without a view.
class DialogOpenCmd : public ADialogCmd {
public:
    using ADialogCmd::ADialogCmd;

    void Execute() override;
    bool IsEnd() override { return !info_->View() || end_.HasCome(); }

private:
    std::shared_ptr<IDialogEffect> effect_;
    Completion end_;
};

class DialogCloseCmd : public ADialogCmd {
public:
    using ADialogCmd::ADialogCmd;

    void Execute() override;
    bool IsEnd() override { return end_.HasCome(); }

private:
    std::shared_ptr<IDialogEffect> effect_;
    Completion end_;
};

/// Closes dialogs in the given order, without effects. Null entries are skipped.
class DialogCloseAllCmd : public IGameCmd {
public:
    DialogCloseAllCmd(ObjectKey root, std::vector<std::shared_ptr<DialogWrapper>> dws)
        : root_(root), dws_(std::move(dws)) {}

    ObjectKey Target() const override { return root_; }
    void Execute() override;
    bool IsEnd() override { return true; }

private:
    ObjectKey root_;
    std::vector<std::shared_ptr<DialogWrapper>> dws_;
};

} // namespace Velk::Zemlox::UI::Cmds
