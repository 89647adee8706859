/*
 * Wraps, eases and rotates scalars, vectors and 2D transforms. Rotated borrows its rotation from
 * Affine::From, the rounding helpers end in TruncateToInt, and PingPong and DeltaAngle build on
 * Repeat, so a change to one of these reaches its callers too.
 */
#include "engine/math/Math.h"

#include <limits>

#include "engine/math/Portable.h"

namespace engine {

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

int TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, because converting a double outside the range of int is undefined.
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

bool Approximately(float a, float b) {
    // The tolerance is relative, so a comparison with zero holds only up to about 1e-30.
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-30f);
}

float Repeat(float value, float length) {
    // Repeat(-30, 360) is -30 + 360 = 330. The clamp catches rounding, which can leave `length`
    // itself as the result.
    return length > 0 ? std::clamp(value - std::floor(value / length) * length, 0.0f, length) : 0;
}

float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

Vec2 SmoothDamp(Vec2 from, Vec2 to, Vec2& velocity, float smoothTime, float seconds) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * seconds);
    const Vec2 offset = from - to;
    // Solves the spring exactly for a fixed target, so the step length does not change the path
    // beyond rounding. The caller keeps `velocity` between calls.
    const Vec2 drift = (velocity + offset * stiffness) * seconds;
    velocity = (velocity - drift * stiffness) * decay;
    return to + (offset + drift) * decay;
}

Vec2 Normalized(Vec2 vector) {
    const float length = glm::length(vector);
    return length > 1e-6f ? vector / length : Vec2(0);
}

Vec2 Rotated(Vec2 vector, float degrees) {
    return Affine::From(Vec2(0), degrees, Vec2(1)).Vector(vector);
}

float AngleOf(Vec2 direction) {
    return glm::degrees(portable::Atan2(direction.y, direction.x));
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 is -340, which wraps to 20; from 10 to 350 stays 340 and becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = portable::Sin(glm::radians(degrees));
    const float cosine = portable::Cos(glm::radians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Absolute values add up the reach of both axes, so a turned or mirrored rectangle still gets
    // its full enclosing box.
    return Rect::Around(Point(rect.Center()), glm::abs(x * size.x) + glm::abs(y * size.y));
}

Affine Affine::Inverse() const {
    const float determinant = x.x * y.y - x.y * y.x;
    if (std::abs(determinant) < 1e-20f) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, Vec2(0)};
    // Vector reads only the axes, which are already set; this origin sends the old one back to
    // zero.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

}  // namespace engine
