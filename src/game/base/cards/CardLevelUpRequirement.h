#pragma once

#include "game/Prelude.h"
#include "game/base/values/BigValue.h"

namespace game {

// One row of a level-up table. A row applies from its level up to the next row, so a table lists only the levels at
// which the price changes.
struct CardLevelUpRequirement {
    // The requirement that can never be met.
    static const CardLevelUpRequirement& ERROR();

    void Check() const { Require(duplicatesNeeded > 0, "a level must cost at least one duplicate"); }
    static constexpr void Describe(auto& d) { FIELDS(d, level, duplicatesNeeded, mediumCurrencyNeeded); }

    // The shown, one-based level that is reached.
    int level = 0;
    std::uint32_t duplicatesNeeded = 0;
    BigValue mediumCurrencyNeeded = BigValue(100);
};

// The row for reaching `level`; null when every row lies above it.
const CardLevelUpRequirement* GetCLUR(int level, std::span<const CardLevelUpRequirement> table);

}  // namespace game
