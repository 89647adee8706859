/*
 * Picks between two sets of damage numbers by cohort: DamageV1 reads damageB and dotDamageB, any
 * other cohort damage and dotDamage.
 */
#include "game/battle/towers/stats/TowerStatistics.h"

namespace game {

namespace {

bool UsesOtherDamage(CohortType cohort) {
    return cohort == CohortType::DamageV1;
}

}  // namespace

const DamageStatistic& TowerStatistics::Damage(CohortType cohort) const {
    return UsesOtherDamage(cohort) ? damageB : damage;
}

const DamageStatistic& TowerStatistics::DOTDamage(CohortType cohort) const {
    return UsesOtherDamage(cohort) ? dotDamageB : dotDamage;
}

}  // namespace game
