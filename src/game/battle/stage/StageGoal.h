#pragma once

#include "game/Prelude.h"
#include "game/battle/stage/GoalType.h"
#include "game/battle/stage/balance/WaveReward.h"

namespace game {

// The goal that the top bar shows: the next wave that brings a reward or a boss, and how far the player has come
// on the way there from the last one. The stage marks the waves at its set-up and whenever a won or lost wave moves
// its counters; the goal is not saved.
class StageGoal {
public:
    // Where the battle stands when the goal is asked about.
    struct Standing {
        // The global wave being played, zero-based.
        int wave = 0;
        // The stage's last wave, which no goal lies beyond until the invasions become endless.
        int stageEndWave = 0;
        bool endless = false;
    };

    void SetRewardWaves(int previous, int next, const std::optional<WaveReward>& reward);
    // The next boss wave first: the previous one is reckoned from it.
    void SetNextBossWave(int wave) { nextBossWave = wave; }
    void SetPreviousBossWave(int wave) { previousBossWave = wave; }
    int NextBossWave() const { return nextBossWave; }

    // What the top bar shows of the goal.
    struct Shown {
        GoalType type = GoalType::None;
        // One-based.
        int wave = 0;
        float progress = 0;
    };

    // One-based.
    int GoalWave(const Standing& now) const;
    float Progress(const Standing& now) const;
    GoalType Type(const Standing& now) const;
    Shown Show(const Standing& now) const { return {Type(now), GoalWave(now), Progress(now)}; }

private:
    static int WithinStage(const Standing& now, int wave);

    int nextRewardWave = -1;
    std::optional<WaveReward> nextReward;
    int previousRewardWave = -1;
    int nextBossWave = -1;
    int previousBossWave = -1;
};

}  // namespace game
