/*
 * Describes a plugin that must be created after those of PluginModule.cpp.
 */
#include "Base/Describe.h"
#include "VelkEngine/Core/IGamePlugin.h"

namespace Probe {

struct OfApplication : Tech::Velk::Orvan::Core::IGamePlugin {
    void InitPlugin() override {}
};

DESCRIBE_TYPE(OfApplication) {}

} // namespace Probe
