#pragma once

#include <cstdint>

namespace Tech::Velk::Orvan::Core {

/// The game clock, in milliseconds since the Unix epoch. It starts as the device's clock and follows the server's once
/// adjusted; a player who sets the device's clock does not move it. Main thread only.
class GameTime {
public:
    GameTime() = delete;

    static std::int64_t GetMSTimeStamp();
    /// In seconds.
    static std::int32_t GetTimeStamp();

    /// As `GetMSTimeStamp`, but greater than every result since the clock was last rebased.
    static std::int64_t GetUniqueMSTimeStamp();
    /// The last result of `GetUniqueMSTimeStamp`: 0 before the first, and again after each rebasing.
    static std::int64_t LastMSTimeStamp();

    /// The local midnight that began today.
    static std::int64_t GetTodayZeroMSTimeStamp();
    /// 24 hours after that, also on a day on which the clocks change.
    static std::int64_t GetTomorrowZeroMSTimeStamp();
    /// When it is next this local time of day.
    static std::int64_t GetNextMSTimeStamp(int hour, int minute, int second);

    /// Rebases the clock on the server's `time`, if it is at least 5 s off or `force` is set. A positive `triggerTime`
    /// is the `TimeUtils` stamp at which the request was sent: half of the round trip is then added.
    static void Adjust(std::int64_t time, std::int64_t triggerTime = 0, bool force = false);

    /// The clock's value minus the real time since start-up. It starts so that the clock equals the device's, and
    /// every `Adjust` that rebases the clock changes it.
    static std::int64_t BaseTime();
};

} // namespace Tech::Velk::Orvan::Core
