#pragma once

#include "game/Prelude.h"
#include "game/base/values/BigValue.h"

namespace game {

// The currency that the item cards of a batch were worth. Whoever granted the cards pays it out.
struct AddCardCurrencyResult {
    BigValue mediumCurrency;
    BigValue premiumCurrency;
};

}  // namespace game
