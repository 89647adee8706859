/*
 * Passes each question on to WaveRewards with the stage's pattern and first reward wave; without a
 * pattern it answers by itself, so a null pattern is never dereferenced here.
 */
#include "game/battle/stage/balance/StageRewards.h"

#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/balance/WaveRewards.h"

namespace game {

const WaveReward* StageRewards::RewardOn(int wave) const {
    return pattern ? WaveRewards::GetWaveReward(*pattern, startWave, wave) : nullptr;
}

int StageRewards::NextWave(int wave) const {
    return pattern ? WaveRewards::GetRewardWave(*pattern, startWave, wave) : WaveRewards::kNoWave;
}

int StageRewards::PreviousWave(int wave) const {
    return pattern ? WaveRewards::GetPreviousRewardWave(*pattern, startWave, wave) : 0;
}

}  // namespace game
