#pragma once

#include "game/Prelude.h"
#include "game/base/identity/TowerType.h"

namespace game {

// The saved record of one tower. It names its card by the active slot, so a tower follows a card switch.
struct TowerData {
    static constexpr void Describe(auto& d) {
        ATTRIBUTE(d, "type", &TowerData::typeOld);
        ATTRIBUTE(d, "typeIndex", &TowerData::typeIndex);
        ATTRIBUTE(d, "level", &TowerData::level);
        ATTRIBUTE(d, "id", &TowerData::id);
    }

    // How older versions named the card.
    TowerType typeOld = TowerType::NONE;
    int typeIndex = -1;
    int level = 0;
    // The number of towers bought before this one.
    int id = 0;
};

}  // namespace game
