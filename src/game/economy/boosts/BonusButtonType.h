#pragma once

#include "game/Prelude.h"

namespace game {

// The two timed boosts.
NAMED_ENUM(BonusButtonType, NONE, MONEY, TOWERSPEED);

}  // namespace game
