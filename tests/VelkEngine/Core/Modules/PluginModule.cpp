/*
 * Describes three plugins and one unrelated type, so that the engine's start meets a failed
 * creation, a failed start and a success.
 */
#include "Base/Describe.h"
#include "VelkEngine/Core/IGamePlugin.h"
#include "VelkEngine/Core/VelkPlugins.h"
#include "VelkLite/Logger/Log.h"

namespace Probe {

using Tech::Velk::Log;
using namespace Tech::Velk::Orvan::Core;

struct NeedsArgument : IGamePlugin {
    // Leaves the type without a default constructor, so creating it fails.
    explicit NeedsArgument(int /*unused*/) {}
    void InitPlugin() override {}
};

struct Failing : IGamePlugin {
    void InitPlugin() override { throw Base::Error("no service"); }
};

struct Working : IGamePlugin {
    // The count shows how many plugins existed when this one started.
    void InitPlugin() override { Log::Info("Working starts among {0}", VelkPlugins::Plugins().size()); }
};

// Not a plugin, so it must not appear in the log.
struct Bystander {};

DESCRIBE_TYPE(NeedsArgument) {}
DESCRIBE_TYPE(Failing) {}
DESCRIBE_TYPE(Bystander) {}
DESCRIBE_TYPE(Working) {}

} // namespace Probe
