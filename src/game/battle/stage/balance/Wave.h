#pragma once

#include "game/Prelude.h"
#include "game/base/identity/TowerType.h"

namespace game {

// One kind of enemy that a wave can consist of.
struct Wave {
    // Plain grunts.
    static const Wave NONE;

    // The kind shows up from this island on.
    int minimumStage = 0;
    // The period of the kind's fixed waves; below 1 for none.
    int everyXRounds = 0;
    // AIR flies, AB wears armour, NONE is plain, and any other kind resists that family of towers.
    TowerType resistance = TowerType::NONE;

    bool IsArmoredType() const { return resistance == TowerType::AB; }

    static constexpr void Describe(auto& d) { FIELDS(d, minimumStage, everyXRounds, resistance); }
};

inline constexpr Wave Wave::NONE{};

}  // namespace game
