#pragma once

#include "game/Prelude.h"
#include "game/base/values/BigValue.h"

namespace game {

// An amount in the form that balances are kept in: never negative, and without a fraction below 1000.
// Arithmetic on mantissas leaves 1400 - 500 a hair short of 900, so near misses count as whole.
BigValue WholeAmount(const BigValue& amount);

}  // namespace game
