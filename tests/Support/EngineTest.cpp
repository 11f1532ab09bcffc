#include "Support/EngineTest.h"

#include "Support/UnhandledErrors.h"
#include "VelkEngine/Core/VelkEngine.h"

namespace Support {

void EngineTest::SetUp() {
    HostTest::SetUp();
    Tech::Velk::Orvan::Core::VelkEngine::Start();
    // The engine logs them from now on, where a test that does not look for them would miss them.
    UnhandledErrors::Forbid();
    logs_.emplace();
}

} // namespace Support
