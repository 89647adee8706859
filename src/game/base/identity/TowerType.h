#pragma once

#include "game/Prelude.h"

namespace game {

// A family of towers, and also the kind of a creep: NONE is plain, AB wears armour, AIR flies and any other
// resists that family. Saves hold these, so neither names nor numbers may change.
NAMED_ENUM(TowerType, NONE, SPLASH, SLOW, DOT, STC, BARAGE, DOTPOOL, AB, AIR);

}  // namespace game
