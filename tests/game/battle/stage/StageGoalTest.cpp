#include <gmock/gmock.h>

#include "game/battle/stage/StageGoal.h"

namespace game {

namespace {

TEST(StageGoal, AimsAtTheNearerOfRewardAndBossWithinTheStage) {
    constexpr int kNever = std::numeric_limits<int>::max();
    struct Case {
        const char* what;
        int previousReward, nextReward;
        bool hasReward;
        int previousBoss, nextBoss;
        StageGoal::Standing now;
        int goalWave;
        float progress;
        GoalType type;
    };
    const Case cases[] = {
        {"a reward before the boss", 4, 14, true, 8, 17, {10, 30, false}, 15, 2.0f / 6, GoalType::MediumCurrency},
        {"the boss before the reward", 10, 20, true, 14, 17, {15, 30, false}, 18, 1.0f / 3, GoalType::Chest},
        {"a reward wave that pays nothing", 4, 14, false, 8, 17, {10, 30, false}, 15, 2.0f / 6, GoalType::None},
        {"capped at the stage's end", 25, 40, true, 29, 35, {30, 30, false}, 31, 1, GoalType::Chest},
        {"endless invasions go past it", 25, 40, true, 29, 35, {30, 30, true}, 36, 1.0f / 6, GoalType::Chest},
        {"nothing ahead, endless", 25, kNever, false, 29, kNever, {30, 30, true}, kNever, 0, GoalType::Chest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StageGoal goal;
        goal.SetRewardWaves(c.previousReward, c.nextReward,
                            c.hasReward ? std::optional<WaveReward>(WaveReward{}) : std::nullopt);
        goal.SetNextBossWave(c.nextBoss);
        goal.SetPreviousBossWave(c.previousBoss);
        EXPECT_EQ(goal.GoalWave(c.now), c.goalWave);
        EXPECT_NEAR(goal.Progress(c.now), c.progress, 1e-6);
        EXPECT_EQ(goal.Type(c.now), c.type);
    }
}

TEST(StageGoal, ShowsTheGoalReachedBeforeAnyWaveIsMarked) {
    const StageGoal goal;
    EXPECT_EQ(goal.Progress({.wave = 0, .stageEndWave = 30}), 1);
}

}  // namespace

}  // namespace game
