/*
 * Shapes the raw 32-bit draws of a Mersenne Twister with its own arithmetic, and lets the Random
 * functions forward to the current engine's source. Draws advance one shared state, so adding or
 * reordering them changes what follows.
 */
#include "engine/core/Random.h"

#include "engine/Engine.h"

namespace engine {

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Takes the high half of draw times span: for Range(0, 6), a draw of 2^31 gives 3.
    return static_cast<int>(min + static_cast<std::int64_t>(generator() * span >> 32));
}

float RandomSource::Range(float min, float max) {
    return min + (max - min) * Value();
}

float RandomSource::Value() {
    constexpr float kLargestDraw = (1 << 24) - 1;
    // 24 bits fit a float exactly, so the largest draw gives exactly 1.
    return static_cast<float>(generator() >> 8) / kLargestDraw;
}

Vec2 RandomSource::InsideUnitCircle() {
    const Vec2 polar = InsideUnitCircleAsPolar();
    return Rotated({polar.x, 0}, polar.y);
}

Vec2 RandomSource::InsideUnitCircleAsPolar() {
    // The square root spreads points evenly over the area; without it they would crowd the centre.
    const float distance = std::sqrt(Value());
    return {distance, Range(0.0f, 360.0f)};
}

RandomSource& Random::Source() {
    return Engine::Current().GetRandom();
}

int Random::Range(int min, int max) {
    return Engine::Current().GetRandom().Range(min, max);
}

float Random::Range(float min, float max) {
    return Engine::Current().GetRandom().Range(min, max);
}

float Random::Value() {
    return Engine::Current().GetRandom().Value();
}

Vec2 Random::InsideUnitCircle() {
    return Engine::Current().GetRandom().InsideUnitCircle();
}

}  // namespace engine
