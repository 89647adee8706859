#pragma once

#include <cstdint>
#include <random>

#include "engine/math/Math.h"

namespace engine {

// A seedable uniform source whose draws are the same with every standard library.
class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed) : generator(seed) {}

    // Integer draws exclude `max` (and give `min` for an empty range); float draws include both ends.
    int Range(int min, int max);
    float Range(float min, float max);
    float Value();
    Vec2 InsideUnitCircle();
    // The same draws as InsideUnitCircle, as a distance and an angle in degrees, for a caller that may never need
    // the point.
    Vec2 InsideUnitCircleAsPolar();

private:
    std::mt19937 generator;
};

// The running engine's source, which every rule of the game draws from.
namespace Random {
// For a rule that takes its source as an input.
RandomSource& Source();
int Range(int min, int max);
float Range(float min, float max);
float Value();
Vec2 InsideUnitCircle();
}  // namespace Random

}  // namespace engine
