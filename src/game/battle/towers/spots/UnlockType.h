#pragma once

#include "game/Prelude.h"

namespace game {

// What a wave unlocks.
NAMED_ENUM(UnlockType, NONE, LOCATION);

}  // namespace game
