#pragma once

#include "game/Prelude.h"

namespace game {

// How a card's towers attack, which together with the family picks the pool its bullets come from.
NAMED_ENUM(AttackType, Normal, Pool, Infestation, Rocket, Splash, Lightning);

}  // namespace game
