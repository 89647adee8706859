#pragma once

#include "game/Prelude.h"
#include "game/base/values/MinMax.h"

namespace game {

// How one kind of damage grows with a card's level, by one of three formulas.
struct DamageStatistic {
    NESTED_ENUM(DamageCalculationType, Legacy, Exponential, Multiplied);

    float GetDamage(int level, int maxLevel) const;
    float GetMaxDamage(int maxLevel) const;
    // The figure that upgrades show, whatever the formula.
    float GetMultiplier(int level) const { return level != 0 ? damageMultiplier * static_cast<float>(level) : 1; }
    bool IsMultiplierSet() const { return damageMultiplier != 0; }

    bool DamageTypeLegacy() const { return damageType == DamageCalculationType::Legacy; }
    bool DamageTypeExponential() const { return damageType == DamageCalculationType::Exponential; }
    bool DamageTypeMultiplied() const { return damageType == DamageCalculationType::Multiplied; }
    std::string FormulaDescription() const;

    static constexpr void Describe(auto& d) {
        FIELDS(d, damageType, damage, exponentialDamageBase, exponentialDamageFactor, damageBase, damageMultiplier);
    }

    DamageCalculationType damageType = DamageCalculationType::Exponential;
    MinMaxFloat damage;
    float exponentialDamageBase = 0;
    float exponentialDamageFactor = 0;
    float damageBase = 0;
    float damageMultiplier = 0;
};

}  // namespace game
