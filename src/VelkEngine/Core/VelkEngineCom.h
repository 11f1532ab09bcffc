#pragma once

#include "Host/Scene/Component.h"

#include <functional>

namespace Tech::Velk::Orvan::Core {

/// The component through which the host drives `VelkEngine`. The first one initialises the engine; any other logs an
/// error and disables itself.
class VelkEngineCom : public Host::Component {
public:
    bool PlayInEditor = false;

    /// The component that initialised the engine.
    static Host::Ref<VelkEngineCom> Instance();

    /// Makes the device's log sink the only one.
    static void InitLog();

    /// Calls `fun` after `time` seconds of scaled game time.
    void DelayInvoke(float time, std::function<void()> fun);

private:
    void OnCreate() override { startupEngine(); }
    void OnEnable() override { startupEngine(); }
    void OnStart() override { startupEngine(); }
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnPause(bool isPaused) override;
    void OnQuit() override;
    void OnDestroy() override;

    void startupEngine();
    void initEngine();
};

} // namespace Tech::Velk::Orvan::Core
