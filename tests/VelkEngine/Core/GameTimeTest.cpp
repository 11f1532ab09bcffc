/*
 * Checks GameTime, a static clock that starts from the device clock and can be moved by Adjust.
 * Time stands still unless PassTime moves it, so exact milliseconds can be compared. Some tests
 * need a clock that has not been adjusted before.
 */
#include "VelkEngine/Core/GameTime.h"

#include "Support/Waiting.h"
#include "VelkEngine/Core/Namespaces.h"
#include "VelkLite/Utils/TimeUtils.h"

#include <gtest/gtest.h>

namespace Tech::Velk::Orvan::Core {
namespace {

using namespace std::chrono_literals;
using Utils::TimeUtils;

constexpr std::int64_t Noon = 1'700'049'600'000; // 2023-11-15 12:00 UTC

TEST(GameTimeTest, StartsAsTheDeviceClockAndKeepsMillisecondsForWeeks) {
    const std::int64_t start = TimeUtils::GetMSTimeStamp();
    EXPECT_EQ(GameTime::GetMSTimeStamp(), start);
    // The sum does not fit in a signed 32-bit integer, and a float would lose the final
    // millisecond.
    Support::PassTime(30 * 24h + 1ms);
    EXPECT_EQ(GameTime::GetMSTimeStamp(), start + 2'592'000'001);
}

TEST(GameTimeTest, AdjustIgnoresLessThanFiveSecondsUnlessForced) {
    GameTime::Adjust(Noon, 0, true);
    GameTime::Adjust(Noon + 4999);
    GameTime::Adjust(Noon - 4999);
    EXPECT_EQ(GameTime::GetMSTimeStamp(), Noon);
    // Exactly 5000 ms counts as enough, whereas 4999 either way was ignored.
    GameTime::Adjust(Noon - 5000);
    EXPECT_EQ(GameTime::GetMSTimeStamp(), Noon - 5000);

    // The second argument is the device time 300 ms ago, and half of that, 150 ms, is added to the
    // given time.
    GameTime::Adjust(Noon - 5000, TimeUtils::GetMSTimeStamp() - 300, true);
    EXPECT_EQ(GameTime::GetMSTimeStamp(), Noon - 5000 + 150);
}

TEST(GameTimeTest, UniqueStampsRiseUntilTheClockIsRebased) {
    EXPECT_EQ(GameTime::LastMSTimeStamp(), 0);
    GameTime::Adjust(Noon, 0, true);
    const std::int64_t base = GameTime::BaseTime();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(GameTime::GetUniqueMSTimeStamp(), Noon + i);
    }
    EXPECT_EQ(GameTime::LastMSTimeStamp(), Noon + 2);
    Support::PassTime(1ms);
    // Only 101 ms away from the clock, so it is ignored and the unique stamps go on from Noon + 2.
    GameTime::Adjust(Noon - 100);
    EXPECT_EQ(GameTime::GetUniqueMSTimeStamp(), Noon + 3);
    GameTime::Adjust(Noon - 60'000);
    // The extra 1 is the millisecond that passed since the first adjustment.
    EXPECT_EQ(GameTime::BaseTime(), base - 60'000 - 1);
    EXPECT_EQ(GameTime::LastMSTimeStamp(), 0);
    EXPECT_EQ(GameTime::GetUniqueMSTimeStamp(), Noon - 60'000);
}

TEST(GameTimeTest, DaysAreThoseOfTheGameClockInTheLocalZone) {
    // POSIX counts zones westwards, so -2 means two hours ahead of UTC. Noon UTC is 14:00 here:
    // 15:00 is an hour away, but 13:00 has passed and falls tomorrow.
    setenv("TZ", "EAST-2", 1);
    tzset();
    GameTime::Adjust(Noon, 0, true);
    constexpr std::int64_t Hour = 3'600'000;
    EXPECT_EQ(GameTime::GetTimeStamp(), 1'700'049'600);
    EXPECT_EQ(GameTime::GetTodayZeroMSTimeStamp(), Noon - 14 * Hour);
    EXPECT_EQ(GameTime::GetTomorrowZeroMSTimeStamp(), Noon + 10 * Hour);
    EXPECT_EQ(GameTime::GetNextMSTimeStamp(15, 0, 0), Noon + Hour);
    EXPECT_EQ(GameTime::GetNextMSTimeStamp(13, 0, 0), Noon + 23 * Hour);
}

} // namespace
} // namespace Tech::Velk::Orvan::Core
