/*
 * Serves time from the system's clocks or, after `UseManual`, from a counter that `Advance` moves.
 * The state is atomic, and each reading picks its source by `isManual`.
 */
#include "Base/Clock.h"

#include "Base/Error.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace Base {
namespace {

const std::chrono::steady_clock::time_point processStart = std::chrono::steady_clock::now();

constinit std::atomic<bool> isManual = false;
constinit std::atomic<Duration::rep> manualNow = 0;
constinit std::atomic<Duration::rep> manualUtcStart = 0;

} // namespace

Duration FromSeconds(double seconds) {
    constexpr double century = 100.0 * 365 * 24 * 3600;
    // `clamp` lets NaN through, so that is tested first. A century is about 3.15e18 nanoseconds,
    // below the 9.22e18 that 64 signed bits hold.
    return Duration(std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds, -century, century) * 1e9));
}

Duration Clock::Now() {
    return isManual ? Duration(manualNow) : std::chrono::steady_clock::now() - processStart;
}

UtcTime Clock::UtcNow() {
    return isManual ? UtcTime(Duration(manualUtcStart + manualNow)) : std::chrono::system_clock::now();
}

void Clock::Sleep(Duration duration) {
    if (isManual) {
        Advance(duration);
    } else {
        std::this_thread::sleep_for(duration);
    }
}

void Clock::UseManual(UtcTime utc) {
    manualNow = 0;
    manualUtcStart = utc.time_since_epoch().count();
    // Set last, so that a thread that sees the switch to manual also sees the new start values.
    isManual = true;
}

bool Clock::IsManual() {
    return isManual;
}

void Clock::Advance(Duration duration) {
    if (!isManual) {
        throw StateError("Only a manual clock can be advanced");
    }
    manualNow += duration.count();
}

} // namespace Base
