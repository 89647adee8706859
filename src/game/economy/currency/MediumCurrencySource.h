#pragma once

#include "game/Prelude.h"

namespace game {

// Where a gain of crystals came from.
NAMED_ENUM(MediumCurrencySource, Cheat, PremiumCurrency, BeatWave, Lootbox, BagRV, EventMilestone, IAPOfferPack,
           InstantBuy);

}  // namespace game
