#pragma once

#include "game/Prelude.h"
#include "game/battle/stage/balance/WaveReward.h"

namespace game {

// The endless series of reward waves: both the gaps between them and their rewards are used in a cycle.
struct WaveRewardPattern {
    // The first reward wave of the first island, one-based.
    int startOffset = 15;
    std::vector<int> wavePattern;
    std::vector<WaveReward> rewardPattern;

    void Check() const;
    static constexpr void Describe(auto& d) { FIELDS(d, startOffset, wavePattern, rewardPattern); }
};

}  // namespace game
