#pragma once

#include "game/Prelude.h"
#include "game/base/values/BigValue.h"

namespace game {

// What clearing a reward wave pays.
struct WaveReward {
    NESTED_ENUM(Type, MediumCurrency);

    Type type = Type::MediumCurrency;
    BigValue mediumCurrency{50};
    int mediumCurrencyParticles = 5;

    static constexpr void Describe(auto& d) { FIELDS(d, type, mediumCurrency, mediumCurrencyParticles); }
};

}  // namespace game
