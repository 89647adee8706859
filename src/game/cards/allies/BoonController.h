#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/identity/TowerType.h"
#include "game/cards/allies/BoonCache.h"
#include "game/cards/allies/BoonDefinition.h"

namespace game {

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
