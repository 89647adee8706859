#pragma once

#include "game/Prelude.h"
#include "game/base/identity/TowerType.h"

namespace game {

// The colour that stands for a family of towers, as on its damage numbers.
struct TowerColor {
    static constexpr void Describe(auto& d) { FIELDS(d, type, colourBase); }

    TowerType type = TowerType::NONE;
    Color colourBase;
};

}  // namespace game
