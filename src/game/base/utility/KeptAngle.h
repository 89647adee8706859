#pragma once

#include <cstdint>
#include <cstring>

#include "game/Prelude.h"

namespace game {

// The angle of a direction that is often the same as the last one, as when a tower follows a creep that stands still:
// the arctangent is worked out only for a new direction. Directions are compared by their bits, since the angle tells
// the two zeros apart.
class KeptAngle {
public:
    float Of(Vec2 direction) {
        const std::uint64_t bits = BitsOf(direction);
        if (!isKept || bits != keptDirection) {
            keptDirection = bits;
            keptAngle = AngleOf(direction);
            isKept = true;
        }
        return keptAngle;
    }

private:
    // Copied, since the browser's library has no std::bit_cast.
    static std::uint64_t BitsOf(Vec2 direction) {
        std::uint32_t x = 0;
        std::uint32_t y = 0;
        std::memcpy(&x, &direction.x, sizeof x);
        std::memcpy(&y, &direction.y, sizeof y);
        return std::uint64_t{x} << 32 | y;
    }

    std::uint64_t keptDirection = 0;
    float keptAngle = 0;
    bool isKept = false;
};

}  // namespace game
