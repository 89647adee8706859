/*
 * Converts the gem balance between BigValue and the mantissa and exponent pair that the saved
 * record stores.
 */
#include "game/economy/currency/PremiumCurrencyState.h"

namespace game {

BigValue PremiumCurrencyState::Balance() const {
    return BigValue::FromRaw(PremiumValue, PremiumExponent);
}

void PremiumCurrencyState::SetBalance(const BigValue& value) {
    PremiumValue = value.CoreValue();
    PremiumExponent = value.CoreExponent();
}

}  // namespace game
