#pragma once

#include "game/Prelude.h"

namespace game {

// The launch velocity with which a projectile under constant gravity reaches a target. The flight is fixed by its
// time, its angle or its speed.
namespace Trajectory {

Vec3 HitTargetAtTime(Vec3 startPosition, Vec3 targetPosition, Vec3 gravityBase, float timeToTarget);
// Degrees above the horizontal. Zero when the target cannot be reached at that angle.
Vec3 HitTargetByAngle(Vec3 startPosition, Vec3 targetPosition, Vec3 gravityBase, float limitAngle);
// The low arc and the high one. A target out of reach gets the throw that goes farthest.
Vec3 HitTargetBySpeedMin(Vec3 startPosition, Vec3 targetPosition, Vec3 gravityBase, float launchSpeed);
Vec3 HitTargetBySpeedMax(Vec3 startPosition, Vec3 targetPosition, Vec3 gravityBase, float launchSpeed);

// The parts of a vector across gravity and along it.
Vec3 GetHorizontalVector(Vec3 AtoB, Vec3 gravityBase);
Vec3 GetVerticalVector(Vec3 AtoB, Vec3 gravityBase);

}  // namespace Trajectory

}  // namespace game
