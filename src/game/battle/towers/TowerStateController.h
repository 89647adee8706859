#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/identity/TowerType.h"

namespace game {

// One flag per tower family, never saved. The waves wait until the hub has unlocked the first.
class TowerStateController : public GameBehaviour {
public:
    struct TowerState {
        void Unlock() { isUnlocked = true; }
        static constexpr void Describe(auto& d) { FIELDS(d, type, isUnlocked); }

        TowerType type = TowerType::NONE;
        bool isUnlocked = false;
    };

    void Unlock(TowerType type);
    // The hub unlocks the first family at the start; while it is locked, no creep comes.
    void SetFirstUnlocked(bool unlocked);

    void Check() const { Require(!towerStates.empty(), "no wave starts without a tower state"); }
    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        FIELDS(d, towerStates);
    }

    std::vector<TowerState> towerStates;
};

}  // namespace game
