#pragma once

#include "VelkLite/Utils/DateTime.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tech::Velk::Utils {

/// A time zone without daylight saving.
struct FixedTimeZone {
    std::string Id;
    std::string DisplayName;
    std::string StandardName;
    std::chrono::seconds BaseUtcOffset{};
};

/// Unix time stamps: 64-bit milliseconds where the name says "MS", else 32-bit seconds. Any thread.
class TimeUtils {
public:
    TimeUtils() = delete;

    static constexpr std::string_view ServerTimezoneName = "ServerTimezone";
    static constexpr std::int64_t OneHourMS = 3'600'000;
    static constexpr std::int64_t OneDayMS = 86'400'000;
    static constexpr std::int64_t OneWeekMS = 604'800'000;
    static constexpr std::string_view FMT_YMD = "yyyyMMdd";
    static constexpr std::string_view FMT_HMS = "HHmmss";
    static constexpr std::string_view FMT_YMD_HMS = "yyyyMMdd_HHmmss";
    static constexpr std::string_view FMT_DATE = "yyyy/MM/dd";
    static constexpr std::string_view FMT_TIME = "HH:mm:ss";
    static constexpr std::string_view FMT_DATE_TIME = "yyyy/MM/dd HH:mm:ss";

    // Now, or the given time. All four add the correction of `AdjustMSTime`.
    static std::int64_t GetMSTimeStamp();
    static std::int64_t GetMSTimeStamp(DateTime time);
    static int GetTimeStamp();
    static int GetTimeStamp(DateTime time);

    /// Corrects the clock, so that `GetMSTimeStamp()` is `unixTimeStamp` at this moment.
    static void AdjustMSTime(std::int64_t unixTimeStamp);

    /// Seconds east of UTC. Setting anything but whole minutes within 14 hours throws `Base::ArgumentError`.
    static int ServerTimezoneOffset();
    static void SetServerTimezoneOffset(int seconds);
    static std::int64_t ServerTimezoneOffsetTicks();

    /// Nothing until an offset has been set.
    static std::optional<FixedTimeZone> ServerTimezone();

    // Boundaries in the time zone that the date's kind names. No correction is added to them.
    static std::int64_t GetDayZeroMSTimeStamp(DateTime date);
    static int GetDayZeroTimeStamp(DateTime date);

    /// The local midnight that began the corrected clock's day.
    static std::int64_t GetTodayZeroMSTimeStamp();
    static int GetTodayZeroTimeStamp();

    /// The midnight that begins the next Sunday.
    static std::int64_t GetWeekEndMSTimeStamp(DateTime date);
    static std::int64_t GetCurrentWeekEndMSTimeStamp();

    /// That time of day on the date's day if it is still to come, else 24 hours later.
    static std::int64_t GetNextMSTimeStamp(DateTime date, int hour, int minute, int second);

    static DateTime TimeStamp2UTC(int timeStamp);
    static DateTime MSTimeStamp2UTC(std::int64_t timeStamp);
    static DateTime TimeStamp2Local(int timeStamp);
    static DateTime MSTimeStamp2Local(std::int64_t timeStamp);

    /// The server's wall clock, with the kind `Utc`.
    static DateTime TimeStamp2Server(int timeStamp);
    static DateTime MSTimeStamp2Server(std::int64_t timeStamp);

    // See `DateTime::ToString` for the format. A stamp below one second means now.
    static std::string GetLocalTimeStr(std::string_view format, int timeStamp = 0);
    static std::string GetLocalTimeStr(std::string_view format, std::int64_t msTimeStamp);
    static std::string GetTimeStr(std::string_view format, int timeStamp = 0);
    static std::string GetTimeStr(std::string_view format, std::int64_t msTimeStamp);
    static std::string GetServerTimeStr(std::string_view format, int timeStamp = 0);
    static std::string GetServerTimeStr(std::string_view format, std::int64_t msTimeStamp);

    static std::int64_t StartTicks();

    /// Logs `msg` and the milliseconds since `startTime` at debug level. Returns the start of the next measurement.
    static std::int64_t EndTicks(std::int64_t startTime, std::string_view msg);
};

} // namespace Tech::Velk::Utils
