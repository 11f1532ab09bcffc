#include "VelkEngine/Core/VelkEngineCom.h"

#include "Base/Describe.h"
#include "Base/Immortal.h"
#include "VelkEngine/Core/VelkEngine.h"
#include "VelkEngine/Core/VelkPlugins.h"
#include "VelkEngine/Logger/ConsoleAppenders.h"
#include "VelkLite/Logger/Log.h"

#include <locale>

namespace Tech::Velk::Orvan::Core {
namespace {

Host::Ref<VelkEngineCom>& instance() {
    static Base::Immortal<Host::Ref<VelkEngineCom>> instance;
    return *instance;
}

class DelayedCall final : public Host::IRoutine {
public:
    DelayedCall(float time, std::function<void()> fun) : time_(time), fun_(std::move(fun)) {}

    Host::Wait::Any Step() override {
        if (!std::exchange(hasWaited_, true)) {
            return Host::Wait::Seconds{time_};
        }
        fun_();
        return Host::Wait::Done{};
    }

private:
    float time_;
    std::function<void()> fun_;
    bool hasWaited_ = false;
};

} // namespace

DESCRIBE_TYPE(VelkEngineCom) {
    type.Field(MEMBER(PlayInEditor));
}

Host::Ref<VelkEngineCom> VelkEngineCom::Instance() {
    return instance();
}

void VelkEngineCom::InitLog() {
    Log::SetAppender(Base::New<Logger::AndroidLogAppender>());
}

void VelkEngineCom::DelayInvoke(float time, std::function<void()> fun) {
    StartRoutine(Base::New<DelayedCall>(time, std::move(fun)));
}

void VelkEngineCom::OnUpdate() {
    VelkEngine::_onFrame();
}

void VelkEngineCom::OnFixedUpdate() {
    VelkEngine::_onFixedFrame();
}

void VelkEngineCom::OnPause(bool isPaused) {
    VelkEngine::_onActive(!isPaused);
}

void VelkEngineCom::OnQuit() {
    VelkEngine::_onExitGame();
}

void VelkEngineCom::OnDestroy() {
    // A surplus component goes with its scene. That must not use up the one exit message, on which games save.
    if (instance().Get() == this) {
        VelkEngine::_onExitGame();
    }
}

void VelkEngineCom::startupEngine() {
    if (!instance()) {
        instance() = this;
        initEngine();
    } else if (instance().Get() != this) {
        Log::Error("Found that there are multiple VelkEngineCom components");
        SetEnabled(false);
    }
}

void VelkEngineCom::initEngine() {
    InitLog();
    Log::Info("Velk Game Engine {0} -> -> ->", VelkEngine::Develop() ? "(Develop)" : "(Release)");
    GetScenode()->KeepAcrossScenes();

    // The framework itself parses and prints without the locale; this keeps a script's streams and C calls from
    // reading "3,5" on a device whose language writes decimals so.
    Log::Debug("Current culture: Invariant Language (Invariant Country)");
    std::locale::global(std::locale::classic());

    VelkEngine::recordMainThread();
    Log::Debug("Main thread id: {0}", VelkEngine::MainThreadID());
    VelkPlugins::Init();
}

} // namespace Tech::Velk::Orvan::Core
