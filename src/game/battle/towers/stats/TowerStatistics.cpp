#include "game/battle/towers/stats/TowerStatistics.h"

#include "game/hub/GameController.h"

namespace game {

namespace {

bool UsesOtherDamage() {
    const GameController* hub = BaseGameController::gameController;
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
