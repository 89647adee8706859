/*
 * Picks the nearer of the next reward wave and the next boss wave, and measures the way there from
 * the later of the two previous ones.
 */
#include "game/battle/stage/StageGoal.h"

namespace game {

void StageGoal::SetRewardWaves(int previous, int next, const std::optional<WaveReward>& reward) {
    previousRewardWave = previous;
    nextRewardWave = next;
    nextReward = reward;
}

int StageGoal::WithinStage(const Standing& now, int wave) {
    return now.endless ? wave : std::min(wave, now.stageEndWave);
}

int StageGoal::GoalWave(const Standing& now) const {
    // Held one below the largest int before 1 is added, so a wave at the maximum cannot overflow.
    return std::min(WithinStage(now, std::min(nextRewardWave, nextBossWave)), std::numeric_limits<int>::max() - 1) + 1;
}

float StageGoal::Progress(const Standing& now) const {
    const int from = std::max(previousRewardWave, previousBossWave);
    const int to = WithinStage(now, std::min(nextRewardWave, nextBossWave));
    // With no distance left the bar is full, which also avoids dividing by zero.
    if (to <= from) return 1;
    return static_cast<float>(now.wave - from) / (static_cast<float>(to) - static_cast<float>(from));
}

GoalType StageGoal::Type(const Standing& now) const {
    // A boss that comes before the reward or on the same wave shows as a chest.
    if (nextRewardWave >= WithinStage(now, nextBossWave)) return GoalType::Chest;
    if (!nextReward) return GoalType::None;
    return nextReward->type == WaveReward::Type::MediumCurrency ? GoalType::MediumCurrency : GoalType::Chest;
}

}  // namespace game
