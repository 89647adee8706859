#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/identity/TowerType.h"
#include "game/cards/allies/BoonDefinition.h"

namespace game {

// The damage multipliers that the owned allies add up to.
struct BoonCache {
    void HandleBoonAddition(BoonType boon, float value);
    // 1 for None.
    float Multiplier(BoonType boon) const;

    int allyCount = 0;
    float damage_STC = 1;
    float damage_Freeze = 1;
    float damage_Poison = 1;
    float damage_Splash = 1;
};

}  // namespace game
