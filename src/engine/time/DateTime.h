#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/TimeSpan.h"

namespace engine {

enum class DateTimeKind : std::uint8_t { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A clock reading in the years 1 to 9999, in ticks of 100 ns since 0001-01-01 00:00:00. Comparison and
// subtraction look at the ticks alone, whatever the kinds, and arithmetic stops at Min() and Max().
// A local time remembers the UTC offset it was made with, so nothing here asks the system for its time zone.
class DateTime {
public:
    // The earliest date, which also stands for "never".
    constexpr DateTime() = default;
    // Throws std::out_of_range for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime Min() { return {}; }
    static constexpr DateTime Max() { return FromTicks(kMaxTicks); }
    static constexpr DateTime UnixEpoch() { return FromTicks(kUnixEpochTicks, DateTimeKind::Utc); }
    static constexpr DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified) {
        DateTime time;
        time.ticks = ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks);
        time.kind = kind;
        return time;
    }

    constexpr std::int64_t Ticks() const { return ticks; }
    constexpr DateTimeKind Kind() const { return kind; }

    int Year() const;
    int Month() const;
    int Day() const;
    // 1 to 366.
    int DayOfYear() const;
    engine::DayOfWeek DayOfWeek() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::kTicksPerDay); }
    // The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(std::int64_t count) const { return Add(TimeSpan::FromTicks(count)); }
    DateTime AddMilliseconds(double count) const { return Add(TimeSpan::FromMilliseconds(count)); }
    DateTime AddSeconds(double count) const { return Add(TimeSpan::FromSeconds(count)); }
    DateTime AddMinutes(double count) const { return Add(TimeSpan::FromMinutes(count)); }
    DateTime AddHours(double count) const { return Add(TimeSpan::FromHours(count)); }
    DateTime AddDays(double count) const { return Add(TimeSpan::FromDays(count)); }

    // The same instant on a clock `utcOffset` ahead of UTC. An unspecified time is taken as UTC.
    DateTime ToLocal(TimeSpan utcOffset) const;
    // The same instant in UTC. An unspecified time is taken as UTC.
    DateTime ToUtc() const;

    // One integer: the ticks (for a local time, those of the instant in UTC) with the kind in the top two bits.
    std::int64_t ToPacked() const;
    // `utcOffset` is the zone in which a packed local time comes back.
    static DateTime FromPacked(std::int64_t packed, TimeSpan utcOffset = {});

    // The XML Schema form, such as 2026-01-05T09:00:00.25Z or 2026-01-05T17:00:00+08:00.
    std::string ToXml() const;
    static std::optional<DateTime> FromXml(std::string_view text);

    // In a pattern, runs of y, M, d, H, h, m, s and f are the parts of the date, padded to the run's length.
    // F is f without trailing zeros, K is the zone as in ToXml(), and a backslash protects the next character.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Add(-span); }
    constexpr TimeSpan operator-(const DateTime& other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
    constexpr bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    static constexpr std::int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;
    static constexpr std::int64_t kUnixEpochTicks = 719'162 * TimeSpan::kTicksPerDay;

    std::string ZoneText() const;

    std::int64_t ticks = 0;
    // Zero unless the kind is Local.
    std::int16_t offsetMinutes = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

}  // namespace engine
