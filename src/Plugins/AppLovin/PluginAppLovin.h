#pragma once

#include "VelkEngine/Core/IGamePlugin.h"

namespace Tech::Velk::Orvan::Plugins {

/// Marks the library as a plug-in. The scripts start the adverts, through `MaxSDKCom`.
class PluginAppLovin : public Core::IGamePlugin {
public:
    void InitPlugin() override {}
};

} // namespace Tech::Velk::Orvan::Plugins
