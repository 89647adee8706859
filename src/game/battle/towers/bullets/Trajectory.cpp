/*
 * Solves throws under constant gravity. Throw reduces the 3D problem to a plane, with a distance
 * along forward and a height along up, and Velocity turns an angle and a speed back into a 3D
 * vector. The public solvers build a Throw and differ in what they hold fixed: time, angle or
 * speed.
 */
#include "game/battle/towers/bullets/Trajectory.h"

#include "engine/math/Portable.h"

namespace game {

namespace Trajectory {
namespace {

Vec3 Direction(Vec3 vector) {
    // Normalising a zero vector would divide by zero, so it is returned unchanged.
    return vector == Vec3(0) ? vector : glm::normalize(vector);
}

// A throw in the plane that holds its two ends and gravity.
struct Throw {
    Throw(Vec3 start, Vec3 target, Vec3 gravityBase) {
        const Vec3 horizontal = GetHorizontalVector(target - start, gravityBase);
        forward = Direction(horizontal);
        up = -Direction(gravityBase);
        distance = glm::length(horizontal);
        height = glm::dot(target - start, up);
        gravity = glm::length(gravityBase);
    }

    Vec3 Velocity(float radians, float speed) const {
        return (forward * portable::Cos(radians) + up * portable::Sin(radians)) * speed;
    }

    Vec3 forward, up;
    float distance, height, gravity;
};

// `arc` is -1 for the low one and 1 for the high.
Vec3 HitTargetBySpeed(const Throw& t, float speed, float arc) {
    // With speed 10, gravity 10, distance 8 and height 0, the discriminant is 10000 - 6400 = 3600
    // with root 60. The low arc is then atan2(40, 80), about 27 degrees, and the high one
    // atan2(160, 80), about 63.
    const float square = speed * speed;
    const float discriminant =
        square * square - t.gravity * (t.gravity * t.distance * t.distance + 2 * square * t.height);
    if (discriminant < 0) return t.Velocity(glm::radians(45.0f), speed);
    return t.Velocity(portable::Atan2(square + arc * std::sqrt(discriminant), t.gravity * t.distance), speed);
}

}  // namespace

Vec3 GetVerticalVector(Vec3 AtoB, Vec3 gravityBase) {
    const Vec3 down = Direction(gravityBase);
    return down * glm::dot(AtoB, down);
}

Vec3 GetHorizontalVector(Vec3 AtoB, Vec3 gravityBase) {
    return AtoB - GetVerticalVector(AtoB, gravityBase);
}

Vec3 HitTargetAtTime(Vec3 startPosition, Vec3 targetPosition, Vec3 gravityBase, float timeToTarget) {
    const Throw t(startPosition, targetPosition, gravityBase);
    // The time must not be zero. Distance 10, height 0, gravity 10 and time 2 give 5 forward and
    // 10 up.
    return (t.forward * t.distance + t.up * (t.height + t.gravity * timeToTarget * timeToTarget / 2)) / timeToTarget;
}

Vec3 HitTargetByAngle(Vec3 startPosition, Vec3 targetPosition, Vec3 gravityBase, float limitAngle) {
    const Throw t(startPosition, targetPosition, gravityBase);
    const float angle = glm::radians(limitAngle);
    // How far gravity must pull the shot below its straight line by the time it reaches the
    // target. At 45 degrees, distance 10 and height 0 it is 10, which under gravity 10 gives a
    // launch speed of 10.
    const float drop = t.distance * portable::Tan(angle) - t.height;
    if (std::abs(limitAngle) == 90 || drop <= 0) return Vec3(0);
    const float horizontalSpeed = std::sqrt(t.distance * t.distance * t.gravity / 2 / drop);
    return t.Velocity(angle, horizontalSpeed / portable::Cos(angle));
}

Vec3 HitTargetBySpeedMin(Vec3 startPosition, Vec3 targetPosition, Vec3 gravityBase, float launchSpeed) {
    return HitTargetBySpeed({startPosition, targetPosition, gravityBase}, launchSpeed, -1);
}

Vec3 HitTargetBySpeedMax(Vec3 startPosition, Vec3 targetPosition, Vec3 gravityBase, float launchSpeed) {
    return HitTargetBySpeed({startPosition, targetPosition, gravityBase}, launchSpeed, 1);
}

}  // namespace Trajectory

}  // namespace game
