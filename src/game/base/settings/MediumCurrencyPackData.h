#pragma once

#include "game/Prelude.h"
#include "game/base/identity/MediumCurrencyPackType.h"
#include "game/base/values/BigValue.h"

namespace game {

// One pack of crystals and its price in gems.
struct MediumCurrencyPackData {
    static constexpr void Describe(auto& d) {
        FIELDS(d, type, hardCurrencyPrice, mediumCurrencyGain, purchaseParticleSpawnCount);
    }

    MediumCurrencyPackType type = MediumCurrencyPackType::INVALID;
    BigValue hardCurrencyPrice{888};
    BigValue mediumCurrencyGain{888};
    int purchaseParticleSpawnCount = 10;
};

}  // namespace game
