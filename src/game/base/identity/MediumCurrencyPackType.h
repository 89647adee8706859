#pragma once

#include "game/Prelude.h"

namespace game {

// The sizes in which the shop sells crystals for gems.
NAMED_ENUM(MediumCurrencyPackType, INVALID, Small, Medium, Large);

}  // namespace game
