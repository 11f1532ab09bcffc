/*
 * Runs the engine's frame and keeps its pause and exit state. The host's notifications come in
 * through the `_on` methods: a frame drains the queued actions and then fires its beats, while
 * pause and quit turn into messages on `MsgBus`. The queue and the flags sit in one `State`, built
 * on first use.
 */
#include "VelkEngine/Core/VelkEngine.h"

#include "Base/Immortal.h"
#include "Host/Device/Device.h"
#include "Host/Scene/Time.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Msg/MsgBus.h"

#include <unistd.h>

namespace Tech::Velk::Orvan::Core {
namespace {

struct State {
    std::vector<std::function<void()>> NextFrameEvent;
    bool IsActive = true;
    double InactiveTime = 0;
    bool IsExitGame = false;
    int MainThreadID = 0;
};

State& state() {
    static Base::Immortal<State> instance;
    return *instance;
}

void runNextFrameActions() {
    auto& actions = state().NextFrameEvent;
    // By index, and each taken out before it runs: an action may queue more, which moves the list.
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // If A and B are queued and A queues C, the size grows from 2 to 3 and C runs in this same
        // loop. The exchange also frees what an action captured as soon as it has run.
        if (const auto error = Base::Try(std::exchange(actions[i], nullptr))) {
            Log::Error(*error, "Execute next frame action error");
        }
    }
    actions.clear();
}

} // namespace

// `constinit` rules out construction at run time and `no_destroy` the destructor at exit, so
// static objects elsewhere may subscribe in whatever order they are built and torn down.
[[clang::no_destroy]] constinit Base::Event<> VelkEngine::BEAT_BY_FIXED_FRAME;
[[clang::no_destroy]] constinit Base::Event<> VelkEngine::BEAT_BY_PRE_FRAME;
[[clang::no_destroy]] constinit Base::Event<> VelkEngine::BEAT_BY_FRAME;
[[clang::no_destroy]] constinit Base::Event<> VelkEngine::BEAT_BY_POST_FRAME;

void VelkEngine::NextFrameInvoke(std::function<void()> fun) {
    state().NextFrameEvent.push_back(std::move(fun));
}

bool VelkEngine::IsActive() {
    return state().IsActive;
}

bool VelkEngine::IsExitGame() {
    return state().IsExitGame;
}

int VelkEngine::MainThreadID() {
    return state().MainThreadID;
}

void VelkEngine::recordMainThread() {
    state().MainThreadID = ::gettid();
}

bool VelkEngine::IsAndroid() {
    return Host::Device::GetProfile() == Host::Profile::Android;
}

bool VelkEngine::IsIOS() {
    return Host::Device::GetProfile() == Host::Profile::IOS;
}

bool VelkEngine::IsMobile() {
    return Host::Device::IsHandheld();
}

bool VelkEngine::InEditor() {
    return Host::Device::GetProfile() == Host::Profile::Editor;
}

void VelkEngine::_onFrame() {
    runNextFrameActions();
    BEAT_BY_PRE_FRAME();
    BEAT_BY_FRAME();
    BEAT_BY_POST_FRAME();
}

void VelkEngine::_onFixedFrame() {
    BEAT_BY_FIXED_FRAME();
}

void VelkEngine::_onActive(bool value) {
    // A repeat of the current state sends nothing; since `IsActive` starts true, neither does a
    // resume that comes before the first pause.
    if (std::exchange(state().IsActive, value) == value) {
        return;
    }
    // `InactiveTime` holds the moment of the last change in either direction, 0 at first. A pause
    // at 100 s and a resume at 130 s thus send 100 and then 30.
    const auto time = static_cast<float>(Host::Time::Real() - state().InactiveTime);
    Msg::MsgBus::SendMsg(value ? MSG_Active : MSG_Inactive, "time", time);
    state().InactiveTime = Host::Time::Real();
}

void VelkEngine::_onExitGame() {
    // Quitting and the destruction of the component both lead here. The flag is set before the
    // message goes out, so a listener already sees `IsExitGame` as true.
    if (!std::exchange(state().IsExitGame, true)) {
        Msg::MsgBus::SendMsg(MSG_ExitGame);
    }
}

} // namespace Tech::Velk::Orvan::Core
