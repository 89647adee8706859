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

// Folds the boons of all owned allies into one multiplier per tower family. The multipliers change only when they are
// calculated: at a restart, and when an ally is announced.
class BoonController : public GameBehaviour {
public:
    HUB_PARTS(cardController, gameSettings);
    void CalculateBoons();
    void HandleBoon(const BoonDefinition& definition, int level);
    float GetTowerDamageMultiplier(TowerType type) const;
    float ActiveAllies() const { return static_cast<float>(cache.allyCount); }

protected:
    void OnInitialize() override { CalculateBoons(); }

private:
    BoonCache cache;
};

}  // namespace game
