#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace engine {

// A keyed curve: cubic between its keys, held at the ends, 0 without keys. Content writes a list of
// keys, each `[time, value]` (straight to its neighbours) or `[time, value, inTangent, outTangent]`.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    static Curve Linear(float fromTime, float fromValue, float toTime, float toValue);
    // Flat tangents at both ends.
    static Curve EaseInOut(float fromTime, float fromValue, float toTime, float toValue);

    float Evaluate(float time) const;

    std::vector<Key> keys;
};

// Colours blended over time, held at the ends, white without keys. Content writes `[[time, colour], ...]`.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };

    Color Evaluate(float time) const;

    std::vector<Key> keys;
};

}  // namespace engine
