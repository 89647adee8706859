#pragma once

#include "engine/render/Camera.h"
#include "game/Prelude.h"
#include "game/world/map/WorldBehaviour.h"

namespace game {

// Moves the map's camera to an island, gliding or at once. Along each axis it goes `follow` of the way: a map
// whose width fits the screen keeps every island whole by not gliding sideways at all. Drags go where they like.
class WorldCamera : public WorldBehaviour {
public:
    Vec2 Followed(Vec2 place) const { return place * follow; }
    // A glide is ignored while another runs. A snap makes that one go on from the new place.
    void MoveToPosition(Vec2 target, bool snap);
    void Move(Vec2 displacement) { SetPosition(position() + displacement); }
    bool IsMoving() const { return isMoving; }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, activeCamera, movementCurve);
        FIELDS(d, movementSpeed, follow);
    }

    Ref<Camera> activeCamera;

private:
    void OnUpdate() override;

    // Glides a second.
    float movementSpeed = 2;
    Vec2 follow{1};
    Curve movementCurve;
    Vec2 startPoint{0};
    Vec2 endPoint{0};
    double startTime = 0;
    bool isMoving = false;
};

}  // namespace game
