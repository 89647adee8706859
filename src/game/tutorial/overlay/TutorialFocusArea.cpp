/*
 * Tests a touch against a rounded rectangle by how far it reaches into a corner.
 */
#include "game/tutorial/overlay/TutorialFocusArea.h"

namespace game {

REGISTER(TutorialFocusArea);

bool TutorialFocusArea::CatchesPointer(Vec2 worldPoint) const {
    if (!Image::CatchesPointer(worldPoint)) return false;
    const Rect hole = GetObject().LocalRect();
    const Vec2 half = hole.Size() * 0.5f;
    const float radius = std::min({cornerRadius, half.x, half.y});
    // In a 4 by 2 hole the radius is at most 1. The offset (1.9, 0.9) then gives (0.9, 0.9),
    // length 1.27, and is caught; (1.9, 0) gives length 0.9 and passes through.
    const Vec2 intoCorner = glm::abs(GetObject().ToLocal(worldPoint) - hole.Center()) - (half - radius);
    return glm::length(glm::max(intoCorner, Vec2(0))) > radius;
}

}  // namespace game
