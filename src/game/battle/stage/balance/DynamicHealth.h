#pragma once

#include "game/Prelude.h"
#include "game/base/values/BigValue.h"
#include "game/base/values/MinMax.h"
#include "game/base/values/Percentage.h"

namespace game {

// How the health of creeps follows the player: it grows after every boss, by less after a hard invasion, and
// gives a little when the player keeps losing. Remote settings may overwrite these values.
struct DynamicHealth {
    // The first island uses fixed healths before this invasion, one-based.
    int roundStart = 5;
    // The growth over an invasion, from the hardest-fought to the easiest.
    MinMaxFloat percentage{0.7f, 1.4f};
    // The share of the last island's health that a new island sheds.
    MinMaxFloat adjustment{0.8f, 1.2f};
    // This many lost waves in an invasion bring the growth down to its minimum.
    int lossMax = 5;
    BigValue startHealth{7};
    bool useInvasionCurve = false;
    bool enableDynamicLossAdjustment = true;
    // From this many lost waves on, each one lowers the health by `lossAdjustmentPercentage`.
    int lossAdjustment = 5;
    Percentage lossAdjustmentPercentage{2};
    // Health per point of the towers' damage per second.
    float hitsRequired = 1;

    static constexpr void Describe(auto& d) {
        FIELDS(d, roundStart, percentage, adjustment, lossMax, startHealth, useInvasionCurve);
        FIELDS(d, enableDynamicLossAdjustment, lossAdjustment, lossAdjustmentPercentage, hitsRequired);
    }
};

}  // namespace game
