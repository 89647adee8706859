#pragma once

#include "game/Prelude.h"
#include "game/battle/stage/balance/DynamicHealth.h"

namespace game {

// What an event stage needs on top of a stage's balance.
struct EventStageBalance {
    static constexpr void Describe(auto& d) { REQUIRED_FIELDS(d, dynamicHealth); }

    std::shared_ptr<DynamicHealth> dynamicHealth;
};

struct BossAutoSpawnBalance : EventStageBalance {
    static constexpr void Describe(auto& d) {
        EventStageBalance::Describe(d);
        FIELDS(d, spawnTowerInterval, spawnTowerClickReduction);
    }

    // Seconds between free towers, and how many of them a press of the button takes off.
    float spawnTowerInterval = 10;
    float spawnTowerClickReduction = 0.5f;
};

}  // namespace game
