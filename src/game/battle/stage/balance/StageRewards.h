#pragma once

#include "game/Prelude.h"
#include "game/battle/stage/balance/WaveReward.h"

namespace game {

// The reward waves of one stage, as the stage hands them on: its pattern, walked from its first reward wave. An event
// stage has no pattern and so no reward waves.
struct StageRewards {
    const WaveRewardPattern* pattern = nullptr;
    int startWave = 0;

    // Null unless this very wave has a reward.
    const WaveReward* RewardOn(int wave) const;
    // The first reward wave at or after the wave; WaveRewards::kNoWave when there is none.
    int NextWave(int wave) const;
    // The last reward wave before the wave; 0 when there is none.
    int PreviousWave(int wave) const;
};

}  // namespace game
