#pragma once

#include <chrono>

namespace Base {

using Duration = std::chrono::nanoseconds;
using UtcTime = std::chrono::sys_time<Duration>;

/// Seconds as a `Duration`, rounded. Values beyond a century either way are clamped, and NaN is zero.
Duration FromSeconds(double seconds);

inline double ToSeconds(Duration duration) {
    return std::chrono::duration<double>(duration).count();
}

/// The one source of time. Any thread.
class Clock {
public:
    Clock() = delete;

    /// The time since the process started. It never goes back.
    static Duration Now();

    /// The device's calendar time, which its user may change.
    static UtcTime UtcNow();

    /// Blocks the calling thread. A manual clock moves on instead.
    static void Sleep(Duration duration);

    /// For tests: from here on `Now` is 0, `UtcNow` is `utc`, and only `Advance` and `Sleep` move them.
    static void UseManual(UtcTime utc);
    static bool IsManual();

    /// Moves a manual clock on. Throws `StateError` for the real one.
    static void Advance(Duration duration);
};

} // namespace Base
