/*
 * Converts colours to hue, saturation and value and back, carrying alpha through unchanged.
 */
#include "game/base/values/ColorHSV.h"

namespace game {

ColorHSV ColorHSV::FromColor(Color color) {
    const float most = std::max({color.r, color.g, color.b});
    const float spread = most - std::min({color.r, color.g, color.b});
    // Leaving here for a grey also keeps the divisions below from dividing by zero.
    if (spread <= 0) return {-1, 0, most, color.a};
    float sixths = 4 + (color.r - color.g) / spread;
    if (most == color.r)
        sixths = (color.g - color.b) / spread;
    else if (most == color.g)
        sixths = 2 + (color.b - color.r) / spread;
    return {Repeat(sixths * 60, 360), spread / most, most, color.a};
}

Color ColorHSV::ToColor() const {
    const auto channel = [this](float offset) {
        // Green, at h 120, gives 1, 5 and 3 sixths, so the channels are 0, 1 and 0.
        const float sixths = Repeat(offset + h / 60, 6);
        return v - v * s * Clamp01(std::min(sixths, 4 - sixths));
    };
    return {channel(5), channel(3), channel(1), a};
}

}  // namespace game
