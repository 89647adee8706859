#pragma once

#include "game/Prelude.h"
#include "game/base/identity/CurrencyType.h"

namespace game {

// What a reward track pays, and for how many videos.
struct AdReward {
    void Check() const;
    static constexpr void Describe(auto& d) { FIELDS(d, reward, currencyType, rvsNeeded, termNeeded, termReward); }

    int reward = 100;
    CurrencyType currencyType = CurrencyType::Hard;
    int rvsNeeded = 6;
    Term termNeeded;
    Term termReward;
};

}  // namespace game
