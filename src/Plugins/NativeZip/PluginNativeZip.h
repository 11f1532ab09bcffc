#pragma once

#include "VelkEngine/Core/IGamePlugin.h"

namespace Tech::Velk::Orvan::Plugins {

/// Marks the library of the zip utilities as a plug-in. They need no set-up.
class PluginNativeZip : public Core::IGamePlugin {
public:
    void InitPlugin() override {}
};

} // namespace Tech::Velk::Orvan::Plugins

namespace VelkSdk::Plugins::NativeZip {

/// Beside the utilities, for scripts that name it there.
using Tech::Velk::Orvan::Plugins::PluginNativeZip;

} // namespace VelkSdk::Plugins::NativeZip
