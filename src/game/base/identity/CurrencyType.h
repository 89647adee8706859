#pragma once

#include "game/Prelude.h"

namespace game {

// The three currencies: money, crystals and gems.
NAMED_ENUM(CurrencyType, Soft, Medium, Hard);

}  // namespace game
