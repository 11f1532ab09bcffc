// What libFuzzer calls. `--target=<name>` picks the target; libFuzzer leaves options with two dashes alone.
#include "Base/Clock.h"
#include "Base/Settings.h"
#include "Fuzz/Targets/Target.h"
#include "Host/Player.h"
#include "Support/Paths.h"

#include <cstdlib>
#include <iostream>

namespace {

Fuzz::Target chosen = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (const auto& [name, target] : Fuzz::Targets()) {
        for (const char* option : std::span(*argv, *argc)) {
            // The whole option must match, so part of a name picks nothing and `chosen` stays
            // null.
            chosen = option == "--target=" + name ? target : chosen;
        }
    }
    if (!chosen) {
        std::cerr << "Give --target=<the name of a folder in tests/Fuzz/Corpus>\n";
        std::exit(2);
    }

    using namespace std::chrono;
    // The fixed date and the settings come before the engine, so that its start already runs with
    // them.
    Base::Clock::UseManual(sys_days(2024y / January / 1));
    Base::Settings::Load(Support::SourceDir() / "app/resources/settings.json");
    Fuzz::StartEngine();
    // The player quits first, since its application and data folders are among the temporary ones.
    std::atexit([] {
        Host::Player::Quit();
        Support::RemoveTempDirs();
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    chosen({data, size});
    return 0;
}
