/*
 * Enforces the dialog lock by polling. `Lock` stores the target and puts one shared proxy on the
 * frame bus, whose `guard` then compares the dialog stack with the target and repairs it through
 * `UIManager`.
 */
#include "Zemlox/UI/DialogLocker.h"

#include "Base/Immortal.h"
#include "VelkEngine/Cmds/GameCmdBus.h"
#include "VelkEngine/Frames/FrameBus.h"
#include "VelkEngine/Frames/OnFrameProxy.h"
#include "VelkLite/Logger/Log.h"
#include "Zemlox/UI/UIManager.h"

namespace Velk::Zemlox::UI {
namespace {

bool isStackAtRest() {
    return GameCmdBus::CmdCount(UIManager::Root()) == 0;
}

float guard() {
    // Holds its own reference, so the dialog outlives a change of the lock during the calls below.
    const auto target = DialogLocker::Target();
    if (!target) {
        return -1;
    }
    if (!UIManager::IsOpen(target)) {
        UIManager::Open(target);
    } else if (isStackAtRest() && !UIManager::IsShow(target)) {
        // Waits for pending commands, since a dialog may be hidden only until they have run.
        UIManager::CloseUntil(target);
    }
    return 0.2F;
}

struct State {
    std::shared_ptr<IDialog> Target;
    std::shared_ptr<OnFrameProxy> Proxy = Base::New<OnFrameProxy>(guard, Base::Type::Of<DialogLocker>().FullName());
};

State& state() {
    static Base::Immortal<State> instance;
    return *instance;
}

} // namespace

std::shared_ptr<IDialog> DialogLocker::Target() {
    return state().Target;
}

void DialogLocker::Lock(std::shared_ptr<IDialog> dialog) {
    // Compares with the previous target: locking the same dialog twice adds the proxy once, and
    // unlocking adds nothing.
    if (std::exchange(state().Target, dialog) != dialog && dialog) {
        FrameBus::Add(state().Proxy);
    }
}

void DialogLocker::lockOpen(const Base::Type& type) {
    auto dialog = UIManager::Find(type);
    // The stack matches by short name, which a class of another namespace may share.
    if (!dialog || !dialog->GetType().IsA(type)) {
        dialog = nullptr;
        Log::Error("Cannot find dialog with type: {0}", type.Name());
    }
    Lock(dialog);
}

bool DialogLocker::IsReady() {
    const auto target = Target();
    return !target || (isStackAtRest() && UIManager::IsShow(target));
}

} // namespace Velk::Zemlox::UI
