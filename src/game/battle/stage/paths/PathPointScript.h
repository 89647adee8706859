#pragma once

#include "game/Prelude.h"

namespace game {

enum class PathPointType { None, Teleporter };

// One point of a path. Its settings belong to the segment that starts here.
class PathPointScript : public Component {
public:
    virtual PathPointType Type() const { return PathPointType::None; }
    Vec2 Position() const { return GetObject().Position(); }
    // In the world. Only for a point that has a control point.
    Vec2 ControlPosition() const;

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, controlPoint, protectedPath, enemyLayer);
    }

    // Bends the segment into a quadratic Bezier curve. In the space of the point's parent, like its position.
    std::optional<Vec2> controlPoint;
    // Towers cannot target the creeps on this segment.
    bool protectedPath = false;
    // Without one, creeps keep the sorting layer of their template.
    std::optional<SortingLayer> enemyLayer;
};

}  // namespace game
