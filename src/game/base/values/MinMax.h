/*
 * Holds pairs of limits that settings use to draw, clamp, interpolate and test values. The setting
 * types add a starting value to a range, and the curve type lets both limits change over time.
 */
#pragma once

#include "game/Prelude.h"

// Ranges for settings, with random draws. Content writes `[min, max]` or a map.
namespace game {

struct MinMaxInt {
    MinMaxInt() = default;
    MinMaxInt(int min, int max) : min(min), max(max) {}

    // Never `max`, unless the range is empty.
    int GetRandom() const { return Random::Range(min, max); }
    // Draws from the caller's source instead of the shared one, with the same bounds.
    int GetRandom(RandomSource& random) const { return random.Range(min, max); }
    // The draw leaves out its upper end, so 1 to 3 asks for 1 to 4. That needs max below the
    // largest int.
    int GetRandomInclusive() const { return Random::Range(min, max + 1); }
    int Clamp(int value) const { return value < min ? min : std::min(value, max); }
    int Lerp(float t) const;
    // Both ends count as inside, although GetRandom leaves max out.
    bool CheckBounds(int value) const { return min <= value && value <= max; }

    static constexpr void Describe(auto& d) { FIELDS(d, min, max); }

    int min = 0;
    int max = 0;
};
void ReadContent(const ContentNode& node, MinMaxInt& range);

struct MinMaxFloat {
    MinMaxFloat() = default;
    MinMaxFloat(float min, float max) : min(min), max(max) {}

    float GetRandom() const { return Random::Range(min, max); }
    float Clamp(float value) const { return value < min ? min : std::min(value, max); }
    float Lerp(float t) const { return engine::Lerp(min, max, t); }
    // The reverse of Lerp: where the value lies between the ends, so 15 in 10 to 20 gives 0.5.
    float InverseLerp(float value) const { return engine::InverseLerp(min, max, value); }
    bool CheckBounds(float value) const { return min <= value && value <= max; }

    static constexpr void Describe(auto& d) { FIELDS(d, min, max); }

    float min = 0;
    float max = 0;
};
void ReadContent(const ContentNode& node, MinMaxFloat& range);

struct MinMaxCurve {
    // Both curves are read at the same time, and the draw falls between their values.
    float GetRandom(float time) const { return Random::Range(min.Evaluate(time), max.Evaluate(time)); }

    static constexpr void Describe(auto& d) { FIELDS(d, min, max); }

    Curve min;
    Curve max;
};

// A range with the value to start from.
struct FloatSetting : MinMaxFloat {
    FloatSetting() = default;
    FloatSetting(float start, float min, float max) : MinMaxFloat(min, max), start(start) {}

    // A start written outside the range is brought to the nearer end, while the field keeps what
    // was written.
    float Start() const { return Clamp(start); }
    float GetLerp(float size) const { return InverseLerp(size); }

    // Hides the base's Describe, so the inherited fields have to be listed again.
    static constexpr void Describe(auto& d) { FIELDS(d, min, max, start); }

    float start = 1;
};

struct IntSetting : MinMaxInt {
    IntSetting() = default;
    IntSetting(int start, int min, int max) : MinMaxInt(min, max), start(start) {}

    static constexpr void Describe(auto& d) { FIELDS(d, min, max, start); }

    // Read as it stands; unlike FloatSetting, nothing here clamps it to the range.
    int start = 0;
};

}  // namespace game
