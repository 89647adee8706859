#pragma once

#include "game/Prelude.h"

namespace game {

// The rewards that the kick-start can offer after a lost wave.
NAMED_ENUM(KickstartType, NONE, MONEYBOOST, TOWERBOOST, PREMIUMSPOT, RETRYGROUP, AUTOMERGETIME, TOWERS);

struct WeightedKickstartOffer {
    static constexpr void Describe(auto& d) { REQUIRED_FIELDS(d, type, weight); }

    KickstartType type = KickstartType::NONE;
    float weight = 0;
};

}  // namespace game
