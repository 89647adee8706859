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

    static void Describe(auto& d) { FIELDS(d, type, mediumCurrency, mediumCurrencyParticles); }
};

// The endless series of reward waves: both the gaps between them and their rewards are used in a cycle.
struct WaveRewardPattern {
    // The first reward wave of the first island, one-based.
    int startOffset = 15;
    std::vector<int> wavePattern;
    std::vector<WaveReward> rewardPattern;

    void Check() const;
    static void Describe(auto& d) { FIELDS(d, startOffset, wavePattern, rewardPattern); }
};

}  // namespace game
