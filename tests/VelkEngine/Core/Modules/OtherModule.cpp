/*
 * Describes a plugin that the engine's start must not pick up.
 */
#include "Base/Describe.h"
#include "VelkEngine/Core/IGamePlugin.h"

namespace Probe {

struct NeverFound : Tech::Velk::Orvan::Core::IGamePlugin {
    void InitPlugin() override {}
};

DESCRIBE_TYPE(NeverFound) {}

} // namespace Probe
