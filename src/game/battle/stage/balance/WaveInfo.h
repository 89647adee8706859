#pragma once

#include "game/Prelude.h"
#include "game/base/identity/TowerType.h"

namespace game {

// The introduction of one kind of enemy, and whether the player has seen it.
struct WaveInfo {
    TowerType resistance = TowerType::NONE;
    bool shownInfo = false;
    bool isUnlocked = false;

    std::string nameKey() const;
    std::string infoKey() const;
    std::string LocalizedName() const { return Translate(nameKey()); }
    std::string LocalizedInfo() const { return Translate(infoKey()); }

    void Unlock(bool info) {
        isUnlocked = true;
        shownInfo = info;
    }

    static constexpr void Describe(auto& d) { FIELDS(d, resistance); }
};

}  // namespace game
