#pragma once

#include "game/Prelude.h"
#include "game/base/identity/KickstartType.h"

namespace game {

// What the choice of the kick-start's second reward depends on.
struct KickstartSituation {
    bool canUseAutoMerge = false;
    bool towerBoostRuns = false;
    bool towerBoostIsMaxed = false;
    bool isNearBoss = false;
    bool isRetryLocked = false;
    bool isShortOfMoney = false;
    bool hasNoUseForMoney = false;
};

// The offers that make sense now. The first of each kind that suits the situation gets `prioWeight`.
std::vector<WeightedKickstartOffer> WeighKickstartOffers(std::vector<WeightedKickstartOffer> offers, float prioWeight,
                                                         const KickstartSituation& situation);

// Picks by weight from a list that is not empty. `roll` is 0..1.
KickstartType PickKickstartOffer(std::span<const WeightedKickstartOffer> offers, float roll);

}  // namespace game
