/*
 * Keeps the last countdown text and rebuilds it only when needed.
 */
#include "game/base/values/CountdownText.h"

#include "game/base/values/TimeFormatter.h"

namespace game {

const std::string& CountdownText::Of(float time, bool canBecomeNegative) {
    const float counted = time < 0 && !canBecomeNegative ? 0 : time;
    // Rounded up as the formatter does, so 12.1 and 12.9 share one text.
    const std::pair<bool, int> now{counted < 0, CeilToInt(std::abs(counted))};
    if (shown != now) text = TimeFormatter::FloatToCountdown(time, canBecomeNegative);
    shown = now;
    return text;
}

}  // namespace game
