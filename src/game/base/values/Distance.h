#pragma once

#include "game/Prelude.h"

// Range tests that take no square root. The boundary counts as in range.
namespace game::Distance {

inline bool IsInSqrRange(Vec2 a, Vec2 b, float sqrRange) {
    return glm::dot(b - a, b - a) <= sqrRange;
}

inline bool IsInRange(Vec2 a, Vec2 b, float range) {
    return IsInSqrRange(a, b, range * range);
}

}  // namespace game::Distance
