/*
 * Changes numbers by random draws from a range, either in one jump or, for floats, gradually
 * towards a goal. The caller drives each change.
 */
#pragma once

#include "game/Prelude.h"
#include "game/base/values/MinMax.h"

// Numbers that wander at random inside a range.
namespace game {

struct MutatingFloat {
    MutatingFloat() = default;
    MutatingFloat(float min, float max, float stepFactor = 1) : range(min, max), mutation(stepFactor) {}

    float GetValue() const { return value; }
    float Mutate() { return value = Draw(); }
    void MutateGoal() { newValue = Draw(); }
    // One frame's step towards the goal, choosing a new goal on arrival.
    float MutateOverTime();

    static constexpr void Describe(auto& d) { FIELDS(d, range, mutation, value, speed); }

    MinMaxFloat range{1, 1};
    float mutation = 1;
    float value = 0;
    // NaN marks that no goal has been drawn yet, so the first MutateOverTime draws one.
    float newValue = std::numeric_limits<float>::quiet_NaN();
    float speed = 1;

private:
    // The factor sets how far to go towards the draw: from 2, a draw of 6 at 0.25 gives 3.
    float Draw() const { return Lerp(value, range.GetRandom(), mutation); }
};

struct MutatingInt {
    MutatingInt() = default;
    MutatingInt(int min, int max, int maxStep = 1) : range(min, max), mutationStep(maxStep) {}

    int GetValue() const { return value; }
    // The draw is held within one step of the value: from 5 with step 1, a draw of 9 gives 6.
    int Mutate() { return value = MinMaxInt(value - mutationStep, value + mutationStep).Clamp(range.GetRandom()); }

    static constexpr void Describe(auto& d) { FIELDS(d, range, mutationStep, value); }

    MinMaxInt range{1, 1};
    int mutationStep = 1;
    int value = 0;
};

}  // namespace game
