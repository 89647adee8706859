/*
 * Multiplies a curve's values by one factor and leaves its times alone.
 */
#pragma once

#include "game/Prelude.h"

namespace game {

// A curve with a factor on its values.
struct ScaledCurve {
    ScaledCurve() = default;
    explicit ScaledCurve(std::vector<Curve::Key> keys) : curve{std::move(keys)} {}
    // Starts at time 0, so secondTime is also the length.
    ScaledCurve(float firstValue, float secondTime, float secondValue)
        : curve(Curve::EaseInOut(0, firstValue, secondTime, secondValue)) {}

    float Evaluate(float time) const { return curve.Evaluate(time) * scale; }
    float EndTime() const;

    static constexpr void Describe(auto& d) { FIELDS(d, scale, curve); }

    float scale = 1;
    // Unless set, falls from 1 at time 0 to 0 at time 1.
    Curve curve = Curve::Linear(0, 1, 1, 0);
};

}  // namespace game
