#include "Base/Clock.h"
#include "Base/Error.h"
#include "Base/MainLoop.h"
#include "Base/Settings.h"
#include "Support/Paths.h"
#include "Support/UnhandledErrors.h"

#include <gmock/gmock.h>

// Every test starts with the development settings and a manual clock at 2024-01-01T00:00:00Z, and fails if a failure
// goes unhandled that it did not expect (see `Support::UnhandledErrors`).
int main(int argc, char** argv) {
    using namespace std::chrono;
    testing::InitGoogleMock(&argc, argv);
    Base::Clock::UseManual(sys_days(2024y / January / 1));
    Base::Settings::Load(Support::SourceDir() / "app/resources/settings.json");
    Support::UnhandledErrors::Forbid();

    const int result = RUN_ALL_TESTS();
    Base::MainLoop::Shutdown();
    Support::RemoveTempDirs();
    return result;
}
