#pragma once

#include "game/Prelude.h"

namespace game {

// The tower family whose damage an ally's boon raises.
NAMED_ENUM(BoonType, None, DamageBoost_STC, DamageBoost_Poison, DamageBoost_Freeze, DamageBoost_Splash);

}  // namespace game
