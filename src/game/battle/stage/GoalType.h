#pragma once

#include "game/Prelude.h"

namespace game {

// What the goal in the top bar stands for.
NAMED_ENUM(GoalType, None, Chest, Events, Gems, Allies, MediumCurrency);

}  // namespace game
