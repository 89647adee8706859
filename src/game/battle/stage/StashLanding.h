#pragma once

#include "game/Prelude.h"
#include "game/base/identity/TowerType.h"

namespace game {

class TowerCardState;
class TowerLocationScript;
class TowerSpotController;

// Where a newly bought or granted tower lands in the stash, and which card it is of when the island has promised
// the next tower's family (`nextTower`, NONE when it has not).
class StashLanding {
public:
    using Spots = std::vector<Ref<TowerLocationScript>>;

    StashLanding(const TowerSpotController& spots, TowerType nextTower) : spots(spots), nextTower(nextTower) {}

    // Null when the next tower may be of any family.
    std::shared_ptr<TowerCardState> PromisedCard(std::span<const std::shared_ptr<TowerCardState>> activeTowers) const;
    // One of the free stash spots; empty when there is none. A tower already standing where the new one must go
    // is moved aside.
    Ref<TowerLocationScript> Spot(const Spots& stashSpots) const;

private:
    const TowerSpotController& spots;
    TowerType nextTower;
};

}  // namespace game
