/*
 * Turns a settings text such as 5m into a span: the last character picks the unit and the number
 * before it is scaled to seconds.
 */
#include "game/base/values/TimeSpanSerializable.h"

namespace game {

void ReadContent(const ContentNode& node, TimeSpanSerializable& value) {
    constexpr std::pair<char, double> kSecondsPerUnit[] = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    const std::string_view text = node.Scalar();
    for (const auto& [unit, seconds] : kSecondsPerUnit) {
        if (!text.ends_with(unit)) continue;
        // No other unit can match the same ending, so an unreadable number ends in the failure
        // below and leaves the value unchanged.
        if (const std::optional<double> count = ParseDouble(text.substr(0, text.size() - 1))) {
            value = TimeSpanSerializable::FromSeconds(*count * seconds);
            return;
        }
    }
    node.Fail("a length of time is a number followed by s, m, h or d");
}

}  // namespace game
