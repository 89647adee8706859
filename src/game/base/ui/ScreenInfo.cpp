/*
 * Picks the listed portrait ratio closest to the safe area's width over height. A safe area of 470
 * by 1000 gives 0.47, about 0.004 from 9x19 and 0.0085 from 9x19.5, so the answer is Port_9x19.
 */
#include "game/base/ui/ScreenInfo.h"

namespace game {

ScreenInfo::AspectRatioType ScreenInfo::AspectRatio() {
    struct AspectRatioDefinition {
        float AR;
        AspectRatioType type;
    };
    using enum AspectRatioType;
    // A tie goes to the later entry.
    static constexpr AspectRatioDefinition allAR[] = {
        {0.6666667f, Port_2x3},    {0.75f, Port_3x4},        {0.8f, Port_4x5},           {0.5625f, Port_9x16},
        {0.4864865f, Port_9x18_5}, {0.47368422f, Port_9x19}, {0.46153846f, Port_9x19_5},
    };

    // Without a height there is no ratio to take.
    if (Screen::Height() <= 0) return None;
    const float ratio = Screen::SafeSize().x / Screen::SafeSize().y;
    const AspectRatioDefinition* best = allAR;
    for (const AspectRatioDefinition& each : allAR)
        if (Offset(ratio, each.AR) <= Offset(ratio, best->AR)) best = &each;
    return best->type;
}

float ScreenInfo::Tallness() {
    return Screen::Width() > 0 ? Screen::SafeSize().y / Screen::SafeSize().x : 0;
}

}  // namespace game
