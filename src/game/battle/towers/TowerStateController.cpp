/*
 * Sets the unlock flags, either by tower type or for the entry at the front of the list.
 */
#include "game/battle/towers/TowerStateController.h"

namespace game {

REGISTER(TowerStateController);

void TowerStateController::Unlock(TowerType type) {
    const auto found = algo::Find(towerStates, type, &TowerState::type);
    // A type without an entry is ignored.
    if (found != towerStates.end()) found->Unlock();
}

void TowerStateController::SetFirstUnlocked(bool unlocked) {
    if (!towerStates.empty()) towerStates.front().isUnlocked = unlocked;
}

}  // namespace game
