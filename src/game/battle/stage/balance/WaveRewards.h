#pragma once

#include "game/Prelude.h"
#include "game/battle/stage/balance/StageRewards.h"
#include "game/battle/stage/balance/WaveRewardPattern.h"
#include "game/battle/towers/spots/UnlockType.h"

namespace game {

class StageScript;

// Which waves unlock a tower spot and which pay a reward. All waves here are global and zero-based.
struct WaveRewards {
    static constexpr int kNoWave = std::numeric_limits<int>::max();

    struct WaveUnlock {
        std::uint16_t wave = 1;
        UnlockType unlocks = UnlockType::LOCATION;

        static constexpr void Describe(auto& d) { FIELDS(d, wave, unlocks); }
    };

    std::vector<WaveUnlock> stage1WaveUnlocks{{1}, {3}, {4}};
    WaveRewardPattern rewardPatternNormal;

    UnlockType GetUnlock(int stageNumber, int wave) const;

    // The reward waves of a stage that is no event stage.
    StageRewards OnStage(bool isFirstStage, int stageStartWave) const;
    // What a stage hands on: the stage asks itself, and nothing that it hands them to needs to ask it again.
    StageRewards Of(const StageScript& stage) const;

    // Null unless this very wave has a reward.
    const WaveReward* GetWaveReward(const StageScript& stage, int wave) const;
    // The first reward wave at or after the wave; kNoWave when there is none.
    int GetRewardWave(const StageScript& stage, int wave) const;
    // The last reward wave before the wave; 0 when there is none.
    int GetPreviousRewardWave(const StageScript& stage, int wave) const;

    static const WaveReward* GetWaveReward(const WaveRewardPattern& pattern, int startWave, int wave);
    static int GetRewardWave(const WaveRewardPattern& pattern, int startWave, int wave);
    static int GetPreviousRewardWave(const WaveRewardPattern& pattern, int startWave, int wave);

    static constexpr void Describe(auto& d) { FIELDS(d, stage1WaveUnlocks, rewardPatternNormal); }
};

}  // namespace game
