#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

// Vectors, rectangles, colours and the scalar helpers of the engine. The y axis points up and
// angles are degrees, counter-clockwise.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0.0f;
}

// `t` is limited to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline float Lerp(float from, float to, float t) {
    return Lerp<float>(from, to, t);
}

// Limited to 0..1; 0 for an empty range.
float InverseLerp(float from, float to, float value);

// These saturate at the ends of int and give 0 for NaN. Rounding sends a half to the even neighbour.
int TruncateToInt(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

bool Approximately(float a, float b);
float Repeat(float value, float length);
float PingPong(float value, float length);
float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
// A critically damped spring that arrives in about `smoothTime` seconds.
Vec2 SmoothDamp(Vec2 from, Vec2 to, Vec2& velocity, float smoothTime, float seconds);

// The zero vector stays zero.
Vec2 Normalized(Vec2 vector);
Vec2 Rotated(Vec2 vector, float degrees);
// Measured from the positive x axis.
float AngleOf(Vec2 direction);
// The shortest turn, -180..180.
float DeltaAngle(float from, float to);

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    Rect Including(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

// How far in from each side of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool IsEmpty() const { return left <= 0 && top <= 0 && right <= 0 && bottom <= 0; }
    bool operator==(const Insets&) const = default;
};

// A 2D transform: the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    static Affine From(Vec2 position, float degrees, Vec2 scale);
    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return origin + Vector(p); }
    Rect Bounds(const Rect& rect) const;
    // A transform that has collapsed an axis inverts to all zeros.
    Affine Inverse() const;
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
};

// White unless said otherwise. Content writes "#rrggbb", "#rrggbbaa" or a name from the palette.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Hex(unsigned rgb) {
        return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
                static_cast<float>(rgb & 255) / 255, 1};
    }

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

}  // namespace engine
