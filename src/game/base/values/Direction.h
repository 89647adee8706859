/*
 * Turns grid directions by arithmetic on their enum values, and converts between directions,
 * vectors and neighbouring points.
 */
#pragma once

#include "game/Prelude.h"

// The four directions of a grid, and the points on it.
namespace game {

// Clockwise.
NAMED_ENUM(Direction, Left, Up, Right, Down, Invalid);

namespace Directional {

inline Direction Turned(Direction direction, int quarterTurns) {
    if (direction == Direction::Invalid) return direction;
    // The remainder wraps Down on to Left. Turns must not be negative, as the remainder would be
    // too, so a turn back is three forward.
    return static_cast<Direction>((static_cast<int>(direction) + quarterTurns) % 4);
}
inline Direction Clockwise(Direction direction) {
    return Turned(direction, 1);
}
inline Direction Opposite(Direction direction) {
    return Turned(direction, 2);
}
inline Direction CounterClockwise(Direction direction) {
    return Turned(direction, 3);
}

inline Vec2 ToVector(Direction direction) {
    // Indexed by the enum's value, so the two orders must match. Invalid gives no step.
    const Vec2 steps[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}, {0, 0}};
    return steps[static_cast<int>(direction)];
}

inline Direction Nearest(Vec2 vector) {
    // A tie goes to the vertical, and a zero vector gives Up.
    if (std::abs(vector.x) > std::abs(vector.y)) return vector.x < 0 ? Direction::Left : Direction::Right;
    return vector.y < 0 ? Direction::Down : Direction::Up;
}

}  // namespace Directional

using Point2D = glm::ivec2;

inline Point2D ShiftPoint(Point2D point, Direction direction) {
    return point + Point2D(Directional::ToVector(direction));
}

}  // namespace game
