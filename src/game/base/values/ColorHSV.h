#pragma once

#include "game/Prelude.h"

namespace game {

// A colour by hue in degrees, saturation and value. A grey has hue -1.
struct ColorHSV {
    static ColorHSV FromColor(Color color);
    Color ToColor() const;
    std::string ToString() const { return Format("h: {0:0.00}, s: {1:0.00}, v: {2:0.00}, a: {3:0.00}", h, s, v, a); }

    float h = 0;
    float s = 0;
    float v = 0;
    float a = 1;
};

}  // namespace game
