/*
 * Holds a length of time as one signed 64-bit tick count. Factories taking doubles go through
 * FromMilliseconds, which rounds and clamps, while FromTicks takes the count as it is. Addition
 * and subtraction check for overflow and stop at the ends, and negation, Abs and the compound
 * operators inherit this by being built on them.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <string>

namespace engine {

// A signed length of time in ticks of 100 ns. Arithmetic stops at Min() and Max() instead of overflowing.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan Max() { return TimeSpan(std::numeric_limits<std::int64_t>::max()); }
    static constexpr TimeSpan Min() { return TimeSpan(std::numeric_limits<std::int64_t>::min()); }
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

    // These round to whole milliseconds, halves away from zero. NaN gives zero.
    static constexpr TimeSpan FromMilliseconds(double milliseconds) {
        constexpr std::int64_t kMostMilliseconds = std::numeric_limits<std::int64_t>::max() / kTicksPerMillisecond;
        constexpr double kLimit = kMostMilliseconds;
        // Both limits are checked before the cast below, since casting a double beyond the
        // integer's range is undefined.
        if (milliseconds >= kLimit) return Max();
        if (milliseconds <= -kLimit) return Min();
        // Only NaN differs from itself. It fails both comparisons above and would otherwise reach
        // the cast.
        if (milliseconds != milliseconds) return {};
        // The cast cuts towards zero, so half is added away from zero first: -2.5 becomes -3.0 and
        // then -3.
        const auto whole = static_cast<std::int64_t>(milliseconds + (milliseconds < 0 ? -0.5 : 0.5));
        return TimeSpan(whole * kTicksPerMillisecond);
    }
    static constexpr TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromMilliseconds(minutes * 60'000); }
    static constexpr TimeSpan FromHours(double hours) { return FromMilliseconds(hours * 3'600'000); }
    static constexpr TimeSpan FromDays(double days) { return FromMilliseconds(days * 86'400'000); }

    constexpr std::int64_t Ticks() const { return ticks; }

    // The parts of the span as a clock would show them. Each carries the span's sign.
    constexpr int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    // The remainder drops whole days and keeps the sign: minus 90 minutes gives Hours() -1 and
    // Minutes() -30.
    constexpr int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / kTicksPerMillisecond % 1000); }

    // Beyond 2^53 ticks, some 28 years, a double can't hold each tick exactly; compare Ticks()
    // where that matters.
    constexpr double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }

    constexpr TimeSpan Abs() const { return ticks < 0 ? -*this : *this; }

    // [-][d.]hh:mm:ss[.fffffff]
    std::string ToString() const;

    // Min() has no positive counterpart, so the checked subtraction turns it into Max(), one tick
    // short.
    constexpr TimeSpan operator-() const { return Zero() - *this; }
    constexpr TimeSpan operator+(TimeSpan other) const {
        std::int64_t sum = 0;
        // A sum overflows only when both signs agree, so the other operand's sign tells which end
        // was passed.
        if (__builtin_add_overflow(ticks, other.ticks, &sum)) return other.ticks > 0 ? Max() : Min();
        return TimeSpan(sum);
    }
    constexpr TimeSpan operator-(TimeSpan other) const {
        std::int64_t difference = 0;
        // Taking away a negative span can only overflow upwards, and a positive one only
        // downwards.
        if (__builtin_sub_overflow(ticks, other.ticks, &difference)) return other.ticks < 0 ? Max() : Min();
        return TimeSpan(difference);
    }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr bool operator==(const TimeSpan& other) const { return ticks == other.ticks; }
    constexpr std::strong_ordering operator<=>(const TimeSpan& other) const { return ticks <=> other.ticks; }

private:
    // Private and explicit, so a bare integer can't become a span without a factory naming its
    // unit.
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}

    std::int64_t ticks = 0;
};

}  // namespace engine
