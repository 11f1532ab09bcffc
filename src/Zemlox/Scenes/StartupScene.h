#pragma once

#include "Host/Scene/Component.h"
#include "VelkEngine/Entity/IGameCom.h"
#include "Zemlox/Framework.h"

namespace Velk::Zemlox::Scenes {

/// Where the application begins. It starts the framework, sets up audio and the UI, shows the loading screen and sets
/// the start-up states going. Its scene also holds the objects "Canvas", "EventSystem" and "UICamera".
class StartupScene : public Host::Component {
public:
    // Copied to `SysConst` in the editor only.
    bool LocalRes = false;
    bool Guide = true;

protected:
    void OnCreate() override;
    void OnStart() override;
};

/// Runs the start-up states on its entity, "[Startup]".
class StartupCom : public IGameCom {
public:
    void OnInit(const std::shared_ptr<GameEntity>& entity) override;
    void OnDestroy() override;
};

} // namespace Velk::Zemlox::Scenes
