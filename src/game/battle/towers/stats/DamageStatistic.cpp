/*
 * Works out damage at a card level by the formula that damageType selects, and describes that
 * formula as text. Each formula reads its own fields, and the others are ignored.
 */
#include "game/battle/towers/stats/DamageStatistic.h"

namespace game {

float DamageStatistic::GetDamage(int level, int maxLevel) const {
    switch (damageType) {
        case DamageCalculationType::Legacy:
            // The ratio is taken in floats, since int division would give 0 below the top level.
            // Level 5 of 10 gives 0.5; maxLevel must not be 0.
            return damage.Lerp(static_cast<float>(level) / static_cast<float>(maxLevel));
        case DamageCalculationType::Exponential:
            // Base 10 and factor 1.5 give 22.5 at level 2, and the bare base at level 0.
            return exponentialDamageBase * std::pow(exponentialDamageFactor, static_cast<float>(level));
        // Base 10 and multiplier 2 give 60 at level 3. At level 0 GetMultiplier returns 1, which
        // leaves the base.
        case DamageCalculationType::Multiplied: return damageBase * GetMultiplier(level);
    }
    throw std::logic_error("The enum TowerStatistics.damageType has an invalid value.");
}

float DamageStatistic::GetMaxDamage(int maxLevel) const {
    return DamageTypeLegacy() ? damage.max : GetDamage(maxLevel, maxLevel);
}

std::string DamageStatistic::FormulaDescription() const {
    const std::string heading = "Damage Formula:\n";
    if (DamageTypeLegacy()) return heading + "Lerp(Damage.Min, Damage.Max, CardLevelRatio)";
    if (DamageTypeExponential()) return heading + "ExponentialDamageBase * (ExponentialDamageFactor ^ CardLevel)";
    if (DamageTypeMultiplied()) return heading + "DamageBase * (CardLevel * DamageMultiplier)";
    return heading + "INVALID TYPE!";
}

}  // namespace game
