#pragma once

#include "game/Prelude.h"

namespace game {

// Names the window's shape by the nearest of the common portrait ratios.
class ScreenInfo {
public:
    NESTED_ENUM(AspectRatioType, None = 0, Port_2x3 = 1, Port_3x4 = 3, Port_4x5 = 5, Port_9x16 = 7, Port_9x19 = 8,
                Port_9x19_5 = 9, Port_9x18_5 = 11);

    static AspectRatioType AspectRatio();
    // Height over width; 0 for a window without area.
    static float Tallness();
    static bool IsNear(float tallness, float wanted) { return Offset(tallness, wanted) <= 0.1f; }
    static float Offset(float a, float b) { return std::abs(a - b); }
    static bool HasNotch() { return false; }
};

}  // namespace game
