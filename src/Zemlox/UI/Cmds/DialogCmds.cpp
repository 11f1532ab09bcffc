#include "Zemlox/UI/Cmds/DialogCmds.h"

#include "Zemlox/UI/Effects/DialogEffects.h"
#include "Zemlox/UI/ScreenParts.h"

namespace Velk::Zemlox::UI::Cmds {
namespace {

template <class Default>
std::shared_ptr<IDialogEffect> orDefault(std::shared_ptr<IDialogEffect> effect) {
    return effect ? effect : Base::New<Default>();
}

/// The callback for an effect. Its first call runs `step` and ends the command.
std::function<void()> afterEffect(const std::shared_ptr<DialogWrapper>& wrapper, void (DialogWrapper::*step)(),
                                  const Completion& end) {
    // Weak, since a dialog may keep its effect, and the effect this callback.
    return [weak = std::weak_ptr(wrapper), step, end] {
        if (const auto dialog = weak.lock(); dialog && !end.HasCome()) {
            // Set first, so that a failing step cannot stall the stack. The command is not asked during the step.
            end.Set();
            std::invoke(step, *dialog);
        }
    };
}

} // namespace

void DialogCreateCmd::Execute() {
    nextFrame_.Restart();
    info_->Create(root_, canvasArea_, safeArea_);
    ScreenParts::SetAlpha(info_->RootGO(), 0);
}

bool DialogCreateCmd::IsEnd() {
    if (!nextFrame_.HasCome()) {
        return false;
    }
    ScreenParts::SetAlpha(info_->RootGO(), 1);
    info_->OnCreate();
    return true;
}

void DialogOpenCmd::Execute() {
    if (info_->RootGO()) {
        effect_ = orDefault<Effects::DefaultOpenEffect>(info_->Dialog()->OpenEffect());
        effect_->Execute(info_, afterEffect(info_, &DialogWrapper::FinishOpening, end_));
    } else {
        end_.Set();
    }
}

void DialogCloseCmd::Execute() {
    if (!info_->IsShow()) {
        info_->CloseImmediately();
        end_.Set();
        return;
    }
    info_->BeginClosing();
    const auto finish = afterEffect(info_, &DialogWrapper::FinishClosing, end_);
    const auto error = Base::Try([&] {
        effect_ = orDefault<Effects::DefaultCloseEffect>(info_->Dialog()->CloseEffect());
        effect_->Execute(info_, finish);
    });
    if (error) {
        // The dialog has left the stack, so this is the last chance to take it off the screen.
        finish();
        throw Base::Error(*error);
    }
}

void DialogCloseAllCmd::Execute() {
    for (const auto& wrapper : dws_) {
        if (wrapper) {
            wrapper->CloseImmediately();
        }
    }
}

} // namespace Velk::Zemlox::UI::Cmds
