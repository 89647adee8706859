/*
 * Writes a span as text, with days and fraction left out when zero; minus 90 seconds gives
 * "-00:01:30".
 */
#include "engine/time/TimeSpan.h"

#include <fmt/format.h>

namespace engine {

std::string TimeSpan::ToString() const {
    // Each part would otherwise carry its own minus sign.
    const TimeSpan length = Abs();
    std::string text = ticks < 0 ? "-" : "";
    if (length.Days() != 0) text += fmt::format("{}.", length.Days());
    text += fmt::format("{:02}:{:02}:{:02}", length.Hours(), length.Minutes(), length.Seconds());
    if (const auto fraction = length.ticks % kTicksPerSecond; fraction != 0) text += fmt::format(".{:07}", fraction);
    return text;
}

}  // namespace engine
