#pragma once

#include "game/Prelude.h"
#include "game/base/CohortType.h"
#include "game/battle/towers/stats/DamageStatistic.h"

namespace game {

// The numbers of a tower card. Each range runs from the card's first level to its cap.
struct TowerStatistics {
    // The statistic that holds for the player's cohort.
    const DamageStatistic& Damage(CohortType cohort) const;
    const DamageStatistic& DOTDamage(CohortType cohort) const;

    static constexpr void Describe(auto& d) {
        FIELDS(d, damage, damageB, dotDamage, dotDamageB, speed, range, splash, dotSteps, dotInterval);
        FIELDS(d, stun, slow, moneyBoost, targetCount, bounce);
    }

    DamageStatistic damage;
    DamageStatistic damageB;
    // The total over all steps.
    DamageStatistic dotDamage;
    DamageStatistic dotDamageB;
    // The time between attacks, in units of the balance's `speedTowerAttack`.
    MinMaxFloat speed;
    MinMaxFloat range;
    MinMaxFloat splash;
    int dotSteps = 0;
    float dotInterval = 0;
    // Seconds.
    MinMaxFloat stun;
    // The share of speed that a hit takes.
    MinMaxFloat slow;
    // Percent more money from every kill.
    MinMaxFloat moneyBoost;
    int targetCount = 1;
    int bounce = 0;
};

}  // namespace game
