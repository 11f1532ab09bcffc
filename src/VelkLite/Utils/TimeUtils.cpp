#include "VelkLite/Utils/TimeUtils.h"

#include "VelkLite/Logger/Log.h"

#include <atomic>

namespace Tech::Velk::Utils {
namespace {

constinit std::atomic<std::int64_t> timeMsOffset = 0;
constinit std::atomic<int> serverOffsetSeconds = 0;
constinit std::atomic<bool> hasServerTimezone = false;

/// Without the correction.
std::int64_t stampOf(DateTime time) {
    return (time.ToUniversalTime().Ticks() - DateTime::UnixEpochTicks) / DateTime::TicksPerMillisecond;
}

int toSeconds(std::int64_t milliseconds) {
    return static_cast<int>(milliseconds / 1000);
}

int orNow(int timeStamp) {
    return timeStamp > 0 ? timeStamp : TimeUtils::GetTimeStamp();
}

/// A server may send any number, so sums wrap instead of overflowing.
std::int64_t wrappingSum(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

} // namespace

std::int64_t TimeUtils::GetMSTimeStamp() {
    return GetMSTimeStamp(DateTime::UtcNow());
}

std::int64_t TimeUtils::GetMSTimeStamp(DateTime time) {
    return wrappingSum(stampOf(time), timeMsOffset);
}

int TimeUtils::GetTimeStamp() {
    return toSeconds(GetMSTimeStamp());
}

int TimeUtils::GetTimeStamp(DateTime time) {
    return toSeconds(GetMSTimeStamp(time));
}

void TimeUtils::AdjustMSTime(std::int64_t unixTimeStamp) {
    timeMsOffset = wrappingSum(unixTimeStamp, -stampOf(DateTime::UtcNow()));
}

int TimeUtils::ServerTimezoneOffset() {
    return serverOffsetSeconds;
}

void TimeUtils::SetServerTimezoneOffset(int seconds) {
    constexpr int limit = 14 * 3600;
    if (seconds % 60 != 0 || seconds < -limit || seconds > limit) {
        throw Base::ArgumentError(Base::Format("No time zone is {0} seconds from UTC", seconds));
    }
    serverOffsetSeconds = seconds;
    hasServerTimezone = true;
}

std::int64_t TimeUtils::ServerTimezoneOffsetTicks() {
    return serverOffsetSeconds * DateTime::TicksPerSecond;
}

std::optional<FixedTimeZone> TimeUtils::ServerTimezone() {
    if (!hasServerTimezone) {
        return std::nullopt;
    }
    const std::string name(ServerTimezoneName);
    return FixedTimeZone{name, name, name, std::chrono::seconds(serverOffsetSeconds.load())};
}

std::int64_t TimeUtils::GetDayZeroMSTimeStamp(DateTime date) {
    return stampOf(date.Date());
}

int TimeUtils::GetDayZeroTimeStamp(DateTime date) {
    return toSeconds(GetDayZeroMSTimeStamp(date));
}

std::int64_t TimeUtils::GetTodayZeroMSTimeStamp() {
    return GetDayZeroMSTimeStamp(MSTimeStamp2Local(GetMSTimeStamp()));
}

int TimeUtils::GetTodayZeroTimeStamp() {
    return toSeconds(GetTodayZeroMSTimeStamp());
}

std::int64_t TimeUtils::GetWeekEndMSTimeStamp(DateTime date) {
    return GetDayZeroMSTimeStamp(date.AddDays(7 - date.DayOfWeek()));
}

std::int64_t TimeUtils::GetCurrentWeekEndMSTimeStamp() {
    return GetWeekEndMSTimeStamp(DateTime::Now());
}

std::int64_t TimeUtils::GetNextMSTimeStamp(DateTime date, int hour, int minute, int second) {
    const DateTime moment =
        DateTime(date.Year(), date.Month(), date.Day(), hour, minute, second, date.Kind()).ToUniversalTime();
    return stampOf(moment) + (date.ToUniversalTime().Ticks() < moment.Ticks() ? 0 : OneDayMS);
}

DateTime TimeUtils::TimeStamp2UTC(int timeStamp) {
    return MSTimeStamp2UTC(0).AddSeconds(timeStamp);
}

DateTime TimeUtils::MSTimeStamp2UTC(std::int64_t timeStamp) {
    return DateTime(DateTime::UnixEpochTicks, DateTimeKind::Utc).AddMilliseconds(timeStamp);
}

DateTime TimeUtils::TimeStamp2Local(int timeStamp) {
    return TimeStamp2UTC(timeStamp).ToLocalTime();
}

DateTime TimeUtils::MSTimeStamp2Local(std::int64_t timeStamp) {
    return MSTimeStamp2UTC(timeStamp).ToLocalTime();
}

DateTime TimeUtils::TimeStamp2Server(int timeStamp) {
    return TimeStamp2UTC(timeStamp).AddSeconds(serverOffsetSeconds);
}

DateTime TimeUtils::MSTimeStamp2Server(std::int64_t timeStamp) {
    return MSTimeStamp2UTC(timeStamp).AddSeconds(serverOffsetSeconds);
}

std::string TimeUtils::GetLocalTimeStr(std::string_view format, int timeStamp) {
    return TimeStamp2Local(orNow(timeStamp)).ToString(format);
}

std::string TimeUtils::GetLocalTimeStr(std::string_view format, std::int64_t msTimeStamp) {
    return GetLocalTimeStr(format, toSeconds(msTimeStamp));
}

std::string TimeUtils::GetTimeStr(std::string_view format, int timeStamp) {
    return TimeStamp2UTC(orNow(timeStamp)).ToString(format);
}

std::string TimeUtils::GetTimeStr(std::string_view format, std::int64_t msTimeStamp) {
    return GetTimeStr(format, toSeconds(msTimeStamp));
}

std::string TimeUtils::GetServerTimeStr(std::string_view format, int timeStamp) {
    return TimeStamp2Server(orNow(timeStamp)).ToString(format);
}

std::string TimeUtils::GetServerTimeStr(std::string_view format, std::int64_t msTimeStamp) {
    return GetServerTimeStr(format, toSeconds(msTimeStamp));
}

std::int64_t TimeUtils::StartTicks() {
    return DateTime::Now().Ticks();
}

std::int64_t TimeUtils::EndTicks(std::int64_t startTime, std::string_view msg) {
    const std::int64_t now = StartTicks();
    Log::Debug("{0} {1}ms", msg, static_cast<double>(now - startTime) / DateTime::TicksPerMillisecond);
    return now;
}

} // namespace Tech::Velk::Utils
