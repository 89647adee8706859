/*
 * Carries the camera to a place, either at once or in a glide that each update moves along a
 * curve.
 */
#include "game/world/map/WorldCamera.h"

namespace game {

REGISTER(WorldCamera);

void WorldCamera::MoveToPosition(Vec2 target, bool snap) {
    target = Followed(target);
    if (snap) return SetPosition(startPoint = target);
    if (isMoving) return;
    startPoint = position();
    endPoint = target;
    startTime = Time::Now();
    isMoving = true;
}

void WorldCamera::OnUpdate() {
    if (!isMoving) return;
    // Runs from 0 to 1: at a speed of 2, the glide ends after half a second.
    const float t = static_cast<float>(Time::Now() - startTime) * movementSpeed;
    // A curve may overshoot; the glide never does.
    SetPosition(Lerp(startPoint, endPoint, std::clamp(movementCurve.Evaluate(t), 0.0f, 1.0f)));
    isMoving = t < 1;
}

}  // namespace game
