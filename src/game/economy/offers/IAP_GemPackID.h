#pragma once

#include "game/Prelude.h"

namespace game {

// The sizes in which the shop sells gems.
NAMED_ENUM(IAP_GemPackID, INVALID, Small, Medium, Large, Huge, Mega, Giga);

}  // namespace game
