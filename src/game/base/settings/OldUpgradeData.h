#pragma once

#include "game/Prelude.h"
#include "game/base/settings/UpgradeCurves.h"
#include "game/base/values/BigValue.h"

namespace game {

struct OldUpgradeData : IUpgradable {
    double GetCost(int level) const override { return cost.GetCostCeilTo5(level); }
    double GetFactor(int /*level*/) const override { return 1; }
    // What it cost to get from nothing to this level.
    BigValue TotalCost(int level) const;

    static constexpr void Describe(auto& d) {
        IUpgradable::Describe(d);
        FIELDS(d, cost);
    }

    IncrementalCost cost;
};

}  // namespace game
