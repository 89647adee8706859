#pragma once

#include "game/Prelude.h"

namespace game {

// The test group that a player is in. Some features exist for one group only.
NAMED_ENUM(CohortType, None = 0, Control = 1, StageTournament = 31, NoLootboxRV = 40, DamageV1 = 41, GemsLow = 42,
           GemsHigh = 43);

}  // namespace game
