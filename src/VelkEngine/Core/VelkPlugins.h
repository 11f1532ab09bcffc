#pragma once

#include "VelkEngine/Core/IGamePlugin.h"

#include <vector>

namespace Tech::Velk::Orvan::Core {

class VelkPlugins {
public:
    VelkPlugins() = delete;

    /// Creates every plug-in and then starts each. One that fails is logged and holds no other up.
    /// Called by `VelkEngineCom`.
    static void Init();

    /// In the order of creation, those that failed to start included.
    static std::vector<std::shared_ptr<IGamePlugin>> Plugins();
};

} // namespace Tech::Velk::Orvan::Core
