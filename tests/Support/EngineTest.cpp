#include "Support/EngineTest.h"

#include "VelkEngine/Core/VelkEngine.h"

namespace Support {

void EngineTest::SetUp() {
    HostTest::SetUp();
    Tech::Velk::Orvan::Core::VelkEngine::Start();
    logs_.emplace();
}

} // namespace Support
