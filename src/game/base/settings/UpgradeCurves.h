/*
 * Turns a level into a cost or a factor. The compound types share `base` and `interestRate` and
 * refine the growth per step by overriding Body, while IncrementalCost adds ways of rounding.
 * InfinityUpgrade levels off instead of growing without end, and IUpgradable is the interface for
 * upgrades that also earn a bonus every few levels.
 */
#pragma once

#include "engine/math/Portable.h"
#include "game/Prelude.h"

// The formulas by which an upgrade's cost and effect grow with its level.
namespace game {

namespace CompoundInterest {

// base * (interestFloor + interestRate / timesPerThing) ^ (timesPerThing * level)
inline double Calculate(double base, double interestRate, double level, int timesPerThing = 1,
                        double interestFloor = 1) {
    return base * portable::Pow(interestFloor + interestRate / timesPerThing, timesPerThing * level);
}

// Drops the fraction, and saturates.
inline std::uint64_t CalculateWhole(std::int64_t base, double interestRate, double level) {
    const double amount = Calculate(static_cast<double>(base), interestRate, level);
    // Tested before the cast, because converting a double outside the target's range is undefined.
    if (amount >= 0x1p64) return std::numeric_limits<std::uint64_t>::max();
    // Negative amounts and NaN both fail this comparison and give 0.
    return amount > 0 ? static_cast<std::uint64_t>(amount) : 0;
}

}  // namespace CompoundInterest

struct IUpgradable {
    virtual ~IUpgradable() = default;

    virtual double GetCost(int level) const = 0;
    virtual double GetFactor(int level) const = 0;
    double GetExtras(int level) const {
        // Whole division: level 25 with extraPer 10 earns 2 extras, or 0.02 by default. An
        // extraPer of 0 or less earns none and avoids dividing by zero.
        const int extrasEarned = extraPer > 0 ? level / extraPer : 0;
        return extra * extrasEarned;
    }

    static constexpr void Describe(auto& d) { FIELDS(d, extra, extraPer); }

    double extra = 0.01;
    int extraPer = 10;
};

// base * (1 + interestRate) ^ level
struct BasicCompoundInterestData {
    virtual ~BasicCompoundInterestData() = default;

    // The growth factor of one step. Calculate below does not read it, so overriding Body alone
    // changes nothing for a direct subclass.
    virtual double Body() const { return 1 + interestRate; }
    virtual double Calculate(double level) const { return CompoundInterest::Calculate(base, interestRate, level); }

    static constexpr void Describe(auto& d) { FIELDS(d, base, interestRate); }

    double base = 1;
    double interestRate = 1;
};

struct IncrementalCost : BasicCompoundInterestData {
    double GetCost(int level) const { return Calculate(level); }
    // Under the default rounding mode a half goes to the even neighbour, so 2.5 becomes 2.
    double GetCostRound(int level) const { return std::nearbyint(Calculate(level)); }
    // Rounds up to a multiple of 5: 12 becomes 2.4, then 3, then 15.
    double GetCostCeilTo5(int level) const { return std::ceil(Calculate(level) * 0.2) * 5; }
};

// base * (1 + interestRate / timesPerThing) ^ (timesPerThing * level)
struct CompoundInterestData : BasicCompoundInterestData {
    double Body() const override { return 1 + interestRate / timesPerThing; }
    // Base 100, rate 1, two steps per level: level 1 gives 100 * 1.5 ^ 2 = 225.
    double Calculate(double level) const override { return base * portable::Pow(Body(), timesPerThing * level); }

    static constexpr void Describe(auto& d) { FIELDS(d, base, interestRate, timesPerThing); }

    int timesPerThing = 1;
};

// The same with `interestFloor` in place of the 1.
struct AdvCompoundInterestData : CompoundInterestData {
    // Enough on its own, since the inherited Calculate calls Body virtually.
    double Body() const override { return interestFloor + interestRate / timesPerThing; }

    static constexpr void Describe(auto& d) { FIELDS(d, base, interestRate, timesPerThing, interestFloor); }

    double interestFloor = 1;
};

// Approaches base + extra, and is halfway there at `halfwayPoint`.
struct InfinityUpgrade {
    static double GetDiminishedReturn(double input, double startValue, double diminish) {
        // With the defaults, input 100 gives 1 and input 300 gives 1.5, so GetFactor returns 2 and
        // 2.5.
        return input * startValue / (input + diminish);
    }
    double GetFactor(double input) const { return base + GetDiminishedReturn(input, extra, halfwayPoint); }

    static constexpr void Describe(auto& d) { FIELDS(d, base, extra, halfwayPoint); }

    double base = 1;
    double extra = 2;
    double halfwayPoint = 100;
};

}  // namespace game
