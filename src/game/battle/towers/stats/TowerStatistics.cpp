#include "game/battle/towers/stats/TowerStatistics.h"

#include "game/base/BaseGameController.h"

namespace game {

namespace {

bool UsesOtherDamage() {
    const BaseGameController* hub = BaseGameController::Current();
    return hub && hub->IsCohort({CohortType::DamageV1});
}

}  // namespace

const DamageStatistic& TowerStatistics::Damage() const {
    return UsesOtherDamage() ? damageB : damage;
}

const DamageStatistic& TowerStatistics::DOTDamage() const {
    return UsesOtherDamage() ? dotDamageB : dotDamage;
}

}  // namespace game
