#pragma once

#include "VelkEngine/Core/IGamePlugin.h"

namespace VelkSdk::Plugins::NativeZip {

/// Marks the library as a plug-in. The zip utilities need no set-up.
class PluginNativeZip : public Tech::Velk::Orvan::Core::IGamePlugin {
public:
    void InitPlugin() override {}
};

} // namespace VelkSdk::Plugins::NativeZip
