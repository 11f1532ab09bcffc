#include "VelkLite/Utils/DateTime.h"

#include "Base/Clock.h"
#include "Base/Error.h"
#include "Base/Text.h"

#include <algorithm>
#include <ctime>

namespace Tech::Velk::Utils {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t EndTicks = 3'652'059 * DateTime::TicksPerDay; // 10000-01-01
constexpr std::int64_t EpochDay = DateTime::UnixEpochTicks / DateTime::TicksPerDay;
constexpr std::int64_t EpochSecond = DateTime::UnixEpochTicks / DateTime::TicksPerSecond;

chrono::year_month_day dateOf(std::int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / DateTime::TicksPerDay - EpochDay));
}

std::int64_t ticksOf(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int min, int max) { return min <= value && value <= max; };
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok() || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59)) {
        throw Base::ArgumentError(
            Base::Format("There is no time {0}-{1}-{2} {3}:{4}:{5}", year, month, day, hour, minute, second));
    }
    const std::int64_t days = chrono::sys_days(date).time_since_epoch().count() + EpochDay;
    return days * DateTime::TicksPerDay + ((hour * 60 + minute) * 60 + second) * DateTime::TicksPerSecond;
}

/// How far the device's zone is ahead of UTC at a moment.
std::int64_t zoneOffsetAt(std::int64_t utcTicks) {
    const std::time_t time = utcTicks / DateTime::TicksPerSecond - EpochSecond;
    std::tm local{};
    ::localtime_r(&time, &local);
    return local.tm_gmtoff * DateTime::TicksPerSecond;
}

std::string padded(std::int64_t number, std::size_t width) {
    const std::string digits = std::to_string(number);
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}

} // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks >= EndTicks) {
        throw Base::ArgumentError("The time is outside the years 1 to 9999");
    }
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(ticksOf(year, month, day, hour, minute, second), kind) {}

DateTime DateTime::UtcNow() {
    return DateTime(UnixEpochTicks + Base::Clock::UtcNow().time_since_epoch().count() / 100, DateTimeKind::Utc);
}

int DateTime::Year() const {
    return static_cast<int>(dateOf(ticks_).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(dateOf(ticks_).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(dateOf(ticks_).day()));
}

DateTime DateTime::AddMilliseconds(std::int64_t milliseconds) const {
    // Clamped to what is still out of range, but cannot overflow.
    constexpr std::int64_t limit = EndTicks / TicksPerMillisecond;
    return DateTime(ticks_ + std::clamp(milliseconds, -limit, limit) * TicksPerMillisecond, kind_);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) {
        return *this;
    }
    // Near a change of the clocks, the offsets of the day before and the day after differ. A reading that fits both
    // or neither is taken as standard time, the smaller of the two.
    const std::int64_t before = zoneOffsetAt(ticks_ - TicksPerDay);
    const std::int64_t after = zoneOffsetAt(ticks_ + TicksPerDay);
    const auto [standard, summer] = std::minmax(before, after);
    const auto fits = [this](std::int64_t offset) { return zoneOffsetAt(ticks_ - offset) == offset; };
    return DateTime(ticks_ - (fits(summer) && !fits(standard) ? summer : standard), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    return DateTime(kind_ == DateTimeKind::Utc ? ticks_ + zoneOffsetAt(ticks_) : ticks_, DateTimeKind::Local);
}

std::string DateTime::ToString(std::string_view format) const {
    std::string text;
    while (!format.empty()) {
        const char letter = format.front();
        const std::size_t run = std::min(format.find_first_not_of(letter), format.size());
        format.remove_prefix(run);
        switch (letter) {
        case 'y':
            text += padded(run <= 2 ? Year() % 100 : Year(), run);
            break;
        case 'M':
            text += padded(Month(), run);
            break;
        case 'd':
            text += padded(Day(), run);
            break;
        case 'H':
            text += padded(Hour(), run);
            break;
        case 'm':
            text += padded(Minute(), run);
            break;
        case 's':
            text += padded(Second(), run);
            break;
        case 'f':
            text += padded(ticks_ % TicksPerSecond, 7).substr(0, run);
            break;
        default:
            text.append(run, letter);
        }
    }
    return text;
}

} // namespace Tech::Velk::Utils
