/*
 * Converts a DateTime between its tick count and calendar fields, a packed integer, XML text and
 * patterned text. The ticks hold the clock reading in the time's own zone, and taking
 * offsetMinutes away gives UTC. The constructor and FromXml both check their fields through
 * TicksOf, while the getters go back through std::chrono's calendar. Results are built with
 * FromTicks, which clamps to the valid range but clears the offset, so a local result must have
 * its offset set afterwards.
 */
#include "engine/time/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kFractionDigits = 7;
constexpr int kMaxOffsetHours = 14;
// The largest tick count is about 3.16e18, below 2^62 at about 4.61e18, so the two top bits are
// free for the kind.
constexpr std::uint64_t kUtcBit = 1ULL << 62;
constexpr std::uint64_t kLocalBit = 1ULL << 63;
constexpr std::chrono::sys_days kFirstDay = std::chrono::year{1} / 1 / 1;

// Ticks are not negative here, so the division rounds down to the day's start.
std::chrono::sys_days DayAt(std::int64_t ticks) {
    return kFirstDay + std::chrono::days{ticks / TimeSpan::kTicksPerDay};
}

std::chrono::year_month_day CalendarAt(std::int64_t ticks) {
    return DayAt(ticks);
}

bool Within(int value, int low, int high) {
    return value >= low && value <= high;
}

std::optional<std::int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second) {
    // These ranges come first because chrono's year, month and day hold only small values. The
    // check of ok() then catches days such as 30 February.
    if (!Within(year, 1, 9999) || !Within(month, 1, 12) || !Within(day, 1, 31)) return std::nullopt;
    if (!Within(hour, 0, 23) || !Within(minute, 0, 59) || !Within(second, 0, 59)) return std::nullopt;
    const auto date = std::chrono::year{year} / month / day;
    if (!date.ok()) return std::nullopt;
    const std::int64_t days = (std::chrono::sys_days{date} - kFirstDay).count();
    return days * TimeSpan::kTicksPerDay + ((hour * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond;
}

// Reads a date text from the left. After the first mismatch it stays failed.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest(text) {}

    // A mismatch is no failure here, so callers can try optional parts; Field makes it one.
    bool Accept(char character) {
        if (!rest.starts_with(character)) return false;
        rest.remove_prefix(1);
        return true;
    }

    // A number of exactly `digits` digits, after `separator` if there is one.
    int Field(int digits, char separator = 0) {
        if (separator != 0 && !Accept(separator)) failed = true;
        int value = 0;
        // After a failure Digit gives 0 and consumes nothing, so the result means nothing until
        // Finished has been checked.
        for (int i = 0; i < digits; ++i) value = value * 10 + Digit();
        return value;
    }

    std::int64_t FractionTicks() {
        std::int64_t ticks = 0;
        std::int64_t weight = TimeSpan::kTicksPerSecond;
        // At least one digit must follow the point. For "25" the sum is 2 * 1,000,000 + 5 *
        // 100,000 = 2,500,000 ticks. From the eighth digit on the weight is 0, so further digits
        // are read but add nothing.
        do {
            weight /= 10;
            ticks += Digit() * weight;
        } while (AtDigit());
        return ticks;
    }

    bool Finished() const { return !failed && rest.empty(); }

private:
    bool AtDigit() const { return !rest.empty() && Within(rest.front(), '0', '9'); }

    int Digit() {
        if (!AtDigit()) {
            failed = true;
            return 0;
        }
        const int digit = rest.front() - '0';
        rest.remove_prefix(1);
        return digit;
    }

    std::string_view rest;
    bool failed = false;
};

void AppendFraction(std::string& out, std::int64_t ticks, std::size_t digits, bool trimZeros) {
    // Cuts rather than rounds: 2,567,000 ticks become "2567000", and three digits of that are
    // "256".
    std::string fraction = fmt::format("{:0{}}", ticks % TimeSpan::kTicksPerSecond, kFractionDigits).substr(0, digits);
    if (trimZeros) fraction.erase(fraction.find_last_not_of('0') + 1);
    // With every zero trimmed, the point already written from the pattern goes too.
    if (fraction.empty() && out.ends_with('.')) out.pop_back();
    out += fraction;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind(kind) {
    const auto total = TicksOf(year, month, day, hour, minute, second);
    if (!total) {
        throw std::out_of_range(fmt::format("no such date: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    ticks = *total;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarAt(ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarAt(ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarAt(ticks).day()));
}

int DateTime::DayOfYear() const {
    // 1 February is 31 days after 1 January, which gives 32.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DayOfWeek DateTime::DayOfWeek() const {
    // c_encoding counts from Sunday as 0, so the enum must keep that order. The engine:: prefix is
    // needed because the method hides the type's name.
    return static_cast<engine::DayOfWeek>(std::chrono::weekday{DayAt(ticks)}.c_encoding());
}

DateTime DateTime::Add(TimeSpan span) const {
    // The sum stops at TimeSpan's ends first and is then clamped to the date range, so a huge span
    // can't wrap around.
    DateTime sum = FromTicks((TimeSpan::FromTicks(ticks) + span).Ticks(), kind);
    sum.offsetMinutes = offsetMinutes;
    return sum;
}

DateTime DateTime::ToLocal(TimeSpan utcOffset) const {
    const auto minutes = static_cast<std::int16_t>(utcOffset.Ticks() / TimeSpan::kTicksPerMinute);
    // Going through UTC first removes any offset this time already has. Parts of a minute in
    // utcOffset are dropped.
    DateTime local = ToUtc().AddMinutes(minutes);
    local.kind = DateTimeKind::Local;
    local.offsetMinutes = minutes;
    return local;
}

DateTime DateTime::ToUtc() const {
    // 17:00 with an offset of 480 minutes gives 09:00. Other kinds have offset 0 and keep their
    // ticks.
    return FromTicks(ticks - offsetMinutes * TimeSpan::kTicksPerMinute, DateTimeKind::Utc);
}

std::int64_t DateTime::ToPacked() const {
    if (kind == DateTimeKind::Unspecified) return ticks;
    const std::uint64_t kindBit = kind == DateTimeKind::Utc ? kUtcBit : kLocalBit;
    // The offset itself is not stored, which is why FromPacked asks for one.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ToUtc().ticks) | kindBit);
}

DateTime DateTime::FromPacked(std::int64_t packed, TimeSpan utcOffset) {
    const auto bits = static_cast<std::uint64_t>(packed);
    const auto ticks = static_cast<std::int64_t>(bits & (kUtcBit - 1));
    // Tested first, so the local bit wins if both are set. The bare ticks have offset 0, and
    // ToLocal therefore reads them as UTC.
    if ((bits & kLocalBit) != 0) return FromTicks(ticks).ToLocal(utcOffset);
    return FromTicks(ticks, (bits & kUtcBit) != 0 ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

std::string DateTime::ToXml() const {
    // The T is no pattern letter and is copied. For a whole second the F run removes the point
    // before it.
    return ToString("yyyy-MM-ddTHH:mm:ss.FFFFFFFK");
}

std::optional<DateTime> DateTime::FromXml(std::string_view text) {
    Scanner in(text);
    const int year = in.Field(4);
    const int month = in.Field(2, '-');
    const int day = in.Field(2, '-');
    const int hour = in.Field(2, 'T');
    const int minute = in.Field(2, ':');
    const int second = in.Field(2, ':');
    const auto wholeSeconds = TicksOf(year, month, day, hour, minute, second);
    // Catches impossible values only; a wrong separator or a missing digit may pass here and is
    // caught by Finished at the end.
    if (!wholeSeconds) return std::nullopt;

    DateTime time = FromTicks(*wholeSeconds + (in.Accept('.') ? in.FractionTicks() : 0));
    if (in.Accept('Z')) {
        time.kind = DateTimeKind::Utc;
    } else if (const bool east = in.Accept('+'); east || in.Accept('-')) {
        const int hours = in.Field(2);
        const int minutes = in.Field(2, ':');
        if (hours > kMaxOffsetHours || minutes > 59) return std::nullopt;
        time.kind = DateTimeKind::Local;
        // The ticks keep the reading as written: 17:00:00+08:00 stays 17:00 with offset 480. The
        // sign covers hours and minutes alike, so -03:30 gives -210.
        time.offsetMinutes = static_cast<std::int16_t>((east ? 1 : -1) * (hours * 60 + minutes));
    }
    if (!in.Finished()) return std::nullopt;
    return time;
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string out;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        if (letter == '\\') {
            // A backslash at the very end adds nothing.
            out += pattern.substr(1, 1);
            pattern.remove_prefix(std::min<std::size_t>(2, pattern.size()));
            continue;
        }
        const std::size_t run = std::min(pattern.find_first_not_of(letter), pattern.size());
        const auto append = [&](int value) { out += fmt::format("{:0{}}", value, run); };
        switch (letter) {
            case 'y': append(run <= 2 ? Year() % 100 : Year()); break;
            case 'M': append(Month()); break;
            case 'd': append(Day()); break;
            case 'H': append(Hour()); break;
            // Hours 0 and 12 both show as 12, and 13 as 1.
            case 'h': append((Hour() + 11) % 12 + 1); break;
            case 'm': append(Minute()); break;
            case 's': append(Second()); break;
            case 'f':
            case 'F': AppendFraction(out, ticks, run, letter == 'F'); break;
            case 'K': out += ZoneText(); break;
            default: out.append(run, letter);
        }
        pattern.remove_prefix(run);
    }
    return out;
}

std::string DateTime::ZoneText() const {
    if (kind == DateTimeKind::Unspecified) return "";
    if (kind == DateTimeKind::Utc) return "Z";
    // The sign is written once, apart from the digits; dividing a negative offset would lose it
    // for -00:30 and repeat it for -03:30.
    const int minutes = std::abs(offsetMinutes);
    return fmt::format("{}{:02}:{:02}", offsetMinutes < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

}  // namespace engine
