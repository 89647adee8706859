#pragma once

#include "game/Prelude.h"

namespace game {

// The patterns of time texts. Their arguments are {0} days, {1} hours, {2} total hours, {3} minutes,
// {4} total minutes and {5} seconds.
struct TimeFormatting {
    static constexpr void Describe(auto& d) {
        FIELDS(d, sourceStringHours, sourceStringDays, formatDays, formatHours, formatMinutesSeconds, formatHHMMSS);
    }

    Term sourceStringHours{"TimeFormatHours"};
    Term sourceStringDays{"TimeFormatDays"};
    std::string formatDays = "{0:0}";
    std::string formatHours = "{1:0}";
    std::string formatMinutesSeconds = "{3:0}:{5:00}";
    std::string formatHHMMSS = "{2:00}:{3:00}:{5:00}";
};

// The texts of countdowns and timers.
namespace TimeFormatter {

// "1:01", rounding the seconds up.
std::string FloatToTime(float time);
// "1:02:05", leaving out zero hours.
std::string FloatToCountdown(float time, bool canBecomeNegative = false);
// Replaces hh, mm and ss, and the padded MM and SS.
std::string FloatToTimeFormat(float time, std::string_view format = "hh:MM:SS", bool canBecomeNegative = false);

// Days, hours or minutes and seconds, whichever suits the span. "-" without an application controller.
// Defined in the hub, beside the application controller that holds the texts.
std::string Format(TimeSpan remaining, bool HHMMSS = false);
std::string Format(const TimeFormatting& formatting, TimeSpan remaining, bool HHMMSS = false);

}  // namespace TimeFormatter

}  // namespace game
