#pragma once

#include "game/Prelude.h"

namespace game {

// What crystals were spent on. The names go into analytics events.
NAMED_ENUM(MediumCurrencySink, CardUpgrade, DailyDeal);

}  // namespace game
