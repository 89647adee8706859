#pragma once

#include "game/Prelude.h"
#include "game/world/map/EventIsland.h"
#include "game/world/map/Island.h"
#include "game/world/map/IslandController.h"

namespace game {

// The rectangle that a dragged camera keeps to. It starts inside out, so that the first point sets all four sides.
struct WorldMapBounds {
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    void Include(Vec2 point);
    Vec2 Clamp(Vec2 point) const { return glm::clamp(point, Vec2(left, bottom), Vec2(right, top)); }

    float top = -kInfinity;
    float right = -kInfinity;
    float bottom = kInfinity;
    float left = kInfinity;
};

}  // namespace game
