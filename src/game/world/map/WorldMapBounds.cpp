/*
 * Grows the rectangle around each point: a first point (3, 5) sets left and right to 3, bottom and
 * top to 5.
 */
#include "game/world/map/WorldMapBounds.h"

#include "game/hub/app/BaseAppController.h"
#include "game/ui/AudioController.h"
#include "game/world/map/WorldMapController.h"

namespace game {

void WorldMapBounds::Include(Vec2 point) {
    left = std::min(left, point.x);
    right = std::max(right, point.x);
    bottom = std::min(bottom, point.y);
    top = std::max(top, point.y);
}

}  // namespace game
