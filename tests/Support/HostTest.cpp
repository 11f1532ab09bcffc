#include "Support/HostTest.h"

#include "Support/Paths.h"
#include "Support/UnhandledErrors.h"

#include <unistd.h>

#include <fstream>

namespace Support {
namespace {

using namespace std::chrono_literals;

/// Whether another thread of this process is running, waits for a processor or waits for the disk.
bool isAnotherThreadBusy() {
    const std::string self = std::to_string(::gettid());
    std::error_code ignored;
    for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task", ignored)) {
        // "<id> (<name>) <state> ..."
        std::string status;
        std::getline(std::ifstream(thread.path() / "stat"), status);
        const std::size_t nameEnd = status.rfind(") ");
        if (thread.path().filename() != self && nameEnd != std::string::npos &&
            (status[nameEnd + 2] == 'R' || status[nameEnd + 2] == 'D')) {
            return true;
        }
    }
    return false;
}

} // namespace

void HostTest::SetUp() {
    Host::PlayerOptions options;
    options.Device.AppDir = NewTempDir();
    options.Device.DataDir = NewTempDir();
    options.Device.Language = Host::Language::English;
    Configure(options);
    Host::Player::Start(options);
    UnhandledErrors::Forbid();
}

void HostTest::TearDown() {
    Host::Player::Quit();
}

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        PassTime(FrameTime);
        Host::Player::RunFrame();
    }
}

void RunFor(Base::Duration duration) {
    const Base::Duration end = Base::Clock::Now() + duration;
    while (Base::Clock::Now() < end) {
        RunFrames();
    }
}

void RunUntil(const std::function<bool()>& condition) {
    // The clock waits for the other threads, or on a loaded machine it would run into time-outs that they never
    // caused. Not for ever, though: one of them may be spinning until a frame has run.
    constexpr auto patience = 200ms;
    auto lastFrame = std::chrono::steady_clock::now();
    WaitUntil(condition, [&] {
        if (std::chrono::steady_clock::now() - lastFrame > patience || !isAnotherThreadBusy()) {
            RunFrames();
            lastFrame = std::chrono::steady_clock::now();
        }
    });
}

} // namespace Support
