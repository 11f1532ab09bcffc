/*
 * Checks calendar boundaries on fixed UTC dates, then the corrected clock as seen from UTC, local
 * and server time. The second test sets the zone, corrects the clock and lets five seconds pass,
 * in that order, before it reads anything.
 */
#include "VelkLite/Utils/TimeUtils.h"

#include "Base/Clock.h"
#include "Base/Error.h"

#include <gmock/gmock.h>

#include <ctime>

namespace Tech::Velk::Utils {
namespace {

TEST(TimeUtils, BoundariesFollowTheCalendar) {
    const auto utc = [](int day, int hour) { return DateTime(2024, 1, day, hour, 0, 0, DateTimeKind::Utc); };
    EXPECT_EQ(TimeUtils::GetDayZeroMSTimeStamp(utc(1, 15)), 1704067200000);
    EXPECT_EQ(TimeUtils::GetWeekEndMSTimeStamp(utc(6, 5)), 1704585600000);
    EXPECT_EQ(TimeUtils::GetWeekEndMSTimeStamp(utc(7, 0)), 1705190400000);
    EXPECT_EQ(TimeUtils::GetNextMSTimeStamp(utc(1, 8), 9, 0, 0), 1704099600000);
    // The next 09:00 is strictly later: 08:00 gives the same day, but 09:00 itself gives the day
    // after.
    EXPECT_EQ(TimeUtils::GetNextMSTimeStamp(utc(1, 9), 9, 0, 0), 1704186000000);
    EXPECT_THROW(TimeUtils::MSTimeStamp2UTC(INT64_MAX), Base::ArgumentError);
}

TEST(TimeUtils, CorrectedClockRunsOnInEveryZoneAcrossDaylightSaving) {
    ::setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    ::tzset();
    TimeUtils::AdjustMSTime(1710086400000); // 2024-03-10T16:00Z, hours after the clocks went forward.
    Base::Clock::Advance(std::chrono::seconds(5));
    TimeUtils::SetServerTimezoneOffset(28800);
    EXPECT_EQ(TimeUtils::GetTimeStr(TimeUtils::FMT_DATE_TIME), "2024/03/10 16:00:05");
    EXPECT_EQ(TimeUtils::GetLocalTimeStr(TimeUtils::FMT_TIME), "12:00:05");
    // 28800 seconds are 8 hours, which carries 16:00:05 over midnight into the 11th.
    EXPECT_EQ(TimeUtils::GetServerTimeStr(TimeUtils::FMT_YMD_HMS), "20240311_000005");
    // This is 05:00Z, since local midnight came before the clocks changed.
    EXPECT_EQ(TimeUtils::GetTodayZeroTimeStamp(), 1710046800);
    EXPECT_EQ(DateTime(2024, 3, 10, 12).ToUniversalTime().Hour(), 16);
}

} // namespace
} // namespace Tech::Velk::Utils
