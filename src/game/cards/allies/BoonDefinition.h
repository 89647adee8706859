#pragma once

#include "game/Prelude.h"
#include "game/base/identity/BoonType.h"
#include "game/base/values/MinMax.h"

namespace game {

// One gift of an ally: extra damage for a tower family, growing with the ally's level.
struct BoonDefinition {
    // In percent.
    float CalcBoonValue(int level) const;

    void Check() const { Require(levels >= 2, "a boon needs at least 2 levels"); }
    static constexpr void Describe(auto& d) { FIELDS(d, levels, boon, value); }

    // The ally level at which `value.max` is reached.
    std::uint32_t levels = 10;
    BoonType boon = BoonType::None;
    MinMaxFloat value{1, 10};
};

}  // namespace game
