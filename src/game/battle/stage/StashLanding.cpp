/*
 * Resolves a promised family to one of the active cards and picks the stash spot, which is random
 * except that a promised DOT tower aims for one fixed spot.
 */
#include "game/battle/stage/StashLanding.h"

#include "game/base/utility/RandomExtensions.h"
#include "game/battle/towers/TowerBase.h"
#include "game/battle/towers/spots/TowerLocationScript.h"
#include "game/battle/towers/spots/TowerSpotController.h"
#include "game/battle/towers/stats/TowerCardState.h"

namespace game {

namespace {

// A newly found poison card gets its first tower in a known place.
constexpr std::string_view kPoisonTowerSpot = "Stash7";

}  // namespace

std::shared_ptr<TowerCardState> StashLanding::PromisedCard(
    std::span<const std::shared_ptr<TowerCardState>> activeTowers) const {
    if (nextTower == TowerType::NONE) return nullptr;
    for (const auto& card : activeTowers)
        if (card->towerType == nextTower) return card;
    // No active card is of the promised family, so a random one stands in.
    return GetRandom(activeTowers);
}

Ref<TowerLocationScript> StashLanding::Spot(const Spots& stashSpots) const {
    if (stashSpots.empty()) return nullptr;
    Ref<TowerLocationScript> spot = nextTower == TowerType::DOT ? spots.GetSpot(kPoisonTowerSpot) : nullptr;
    if (!spot || !spot->isUnlocked) return GetRandom(stashSpots);

    const Ref<TowerBase> occupant = spot->CurrentTower;
    Log::Info("pushing to " + (occupant ? occupant->Name() : ""));
    if (!occupant) return spot;
    for (const Ref<TowerLocationScript>& other : stashSpots) {
        // The first empty spot takes the occupant; the wanted spot is itself occupied and so is
        // passed over.
        if (other->CurrentTower) continue;
        other->PlaceTower(occupant);
        return spot;
    }
    // With no empty spot the occupant stays put and nothing can land.
    return nullptr;
}

}  // namespace game
