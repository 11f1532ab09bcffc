#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tech::Velk::Utils {

/// Which clock a `DateTime` reads. Where it matters, `Unspecified` counts as `Local`.
enum class DateTimeKind { Unspecified, Utc, Local };

/// A reading of a wall clock in the years 1 to 9999. Whatever would leave that range throws `Base::ArgumentError`.
class DateTime {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;

    /// The ticks of 1970-01-01T00:00:00.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    /// The device's clock, without any correction.
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocalTime(); }

    /// Hundreds of nanoseconds since 0001-01-01T00:00:00.
    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TicksPerSecond / 3600 % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TicksPerSecond / 60 % 60); }
    int Second() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

    /// Sunday is 0.
    int DayOfWeek() const { return static_cast<int>((ticks_ / TicksPerDay + 1) % 7); }

    /// The midnight that begins this day.
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TicksPerDay, kind_); }

    DateTime AddMilliseconds(std::int64_t milliseconds) const;
    DateTime AddSeconds(int seconds) const { return AddMilliseconds(seconds * std::int64_t{1000}); }
    DateTime AddDays(int days) const { return AddMilliseconds(days * std::int64_t{86'400'000}); }

    DateTime ToUniversalTime() const;

    /// In the device's time zone.
    DateTime ToLocalTime() const;

    /// In `format`, runs of y, M, d, H, m, s and f stand for the year, month, day, hour, minute, second and
    /// fraction, padded to the run's length ("yy" is the year's last two digits). Anything else stands for itself.
    std::string ToString(std::string_view format = "yyyy/MM/dd HH:mm:ss") const;

    bool operator==(const DateTime&) const = default;

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

} // namespace Tech::Velk::Utils
