#pragma once

#include "game/Prelude.h"
#include "game/base/identity/TowerType.h"

namespace game {

// The colour of one kind of creep.
struct EnemyVisual {
    TowerType type = TowerType::NONE;
    Color colourBase;

    static constexpr void Describe(auto& d) { FIELDS(d, type, colourBase); }
};

}  // namespace game
