/*
 * Turns seconds and time spans into clock texts, either in fixed layouts or through patterns. The
 * span formatter picks its pattern by the time remaining, and puts translated words into it before
 * the numbers are filled in.
 */
#include "game/base/values/TimeFormatter.h"

namespace game {

namespace {

void ReplaceAll(std::string& text, std::string_view token, std::string_view replacement) {
    // The search resumes after the inserted text, so a replacement that contains the token cannot
    // loop. The token must not be empty.
    for (auto at = text.find(token); at != std::string::npos; at = text.find(token, at + replacement.size()))
        text.replace(at, token.size(), replacement);
}

std::string WithValue(const Term& term, std::string_view value) {
    // A term without a text shows its key.
    std::string text = term.Text().empty() ? term.key : term.Text();
    ReplaceAll(text, "[value]", value);
    return text;
}

}  // namespace

std::string TimeFormatter::FloatToTime(float time) {
    const int minutes = FloorToInt(time / 60);
    const int seconds = CeilToInt(time - static_cast<float>(minutes) * 60);
    // Rounding up can give 60 seconds, which carry into the minutes: 59.5 becomes 1:00. The sum is
    // taken in 64 bits so that the carry cannot overflow.
    return fmt::format("{}:{:02}", std::int64_t{minutes} + seconds / 60, seconds % 60);
}

std::string TimeFormatter::FloatToCountdown(float time, bool canBecomeNegative) {
    if (time < 0 && !canBecomeNegative) time = 0;
    const char* sign = time < 0 ? "-" : "";
    // Rounded before it is split, so 3599.5 already takes the hour layout as 1:00:00.
    const int seconds = CeilToInt(std::abs(time));
    if (seconds < 3600) return fmt::format("{}{}:{:02}", sign, seconds / 60, seconds % 60);
    return fmt::format("{}{}:{:02}:{:02}", sign, seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string TimeFormatter::FloatToTimeFormat(float time, std::string_view format, bool canBecomeNegative) {
    const TimeSpan span = TimeSpan::FromSeconds(time < 0 && !canBecomeNegative ? 0 : time);
    std::string text(format);
    // Tokens are case-sensitive: mm and ss are written without padding, MM and SS with two digits.
    ReplaceAll(text, "hh", std::to_string(span.Hours()));
    ReplaceAll(text, "mm", std::to_string(span.Minutes()));
    ReplaceAll(text, "ss", std::to_string(span.Seconds()));
    ReplaceAll(text, "MM", fmt::format("{:02}", span.Minutes()));
    ReplaceAll(text, "SS", fmt::format("{:02}", span.Seconds()));
    return text;
}

std::string TimeFormatter::Format(const TimeFormatting& formatting, TimeSpan remaining, bool HHMMSS) {
    const std::int64_t totalHours = remaining.Ticks() / TimeSpan::kTicksPerHour;
    const auto fill = [&](std::string_view pattern, std::int64_t hours) {
        // Patterns pick by position: 0 days, 1 hours, 2 total hours, 3 minutes, 4 total minutes, 5
        // seconds. The hours in position 1 are the caller's choice: at 30 hours left, the hours
        // pattern gets 30 there.
        return engine::Format(pattern, remaining.Days(), hours, totalHours, remaining.Minutes(),
                              remaining.TotalMinutes(), remaining.Seconds());
    };
    if (HHMMSS) return fill(formatting.formatHHMMSS, remaining.Hours());
    if (remaining.Days() >= 2)
        return fill(WithValue(formatting.sourceStringDays, formatting.formatDays), remaining.Hours());
    // No days are shown below two of them, so the first day counts among the hours.
    if (totalHours >= 1) return fill(WithValue(formatting.sourceStringHours, formatting.formatHours), totalHours);
    return fill(formatting.formatMinutesSeconds, 0);
}

}  // namespace game
