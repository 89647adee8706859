/*
 * Finds reward waves by walking a cyclic list of gaps from a start wave. The stage overloads first
 * turn a stage into a pattern and a start wave through Of, while the static ones take both
 * directly and share WalkTo, which works out the wave, the one before it and the reward index in
 * one pass. Nothing is cached, so each query walks anew.
 */
#include "game/battle/stage/balance/WaveRewards.h"

#include "game/battle/stage/StageScript.h"

namespace game {

namespace {

struct RewardStop {
    std::size_t index = 0;
    int wave = WaveRewards::kNoWave;
    int previousWave = 0;
};

// The first reward wave at or after the wave.
RewardStop WalkTo(const WaveRewardPattern& pattern, int startWave, int wave) {
    RewardStop stop;
    if (pattern.wavePattern.empty() || pattern.rewardPattern.empty()) return stop;
    // Whole rounds of the pattern are skipped, so that the walk is short whatever wave a save names.
    const std::int64_t round = std::accumulate(pattern.wavePattern.begin(), pattern.wavePattern.end(), std::int64_t{0});
    // Taking one off keeps the skip short of the wave, so the loop still runs and fills
    // previousWave. With start 14, gaps 5 and 10 and wave 44, 29 / 15 skips one round to wave 29,
    // then the walk passes 34 and stops at 44 with previousWave 34.
    const std::int64_t skipped = std::max<std::int64_t>(std::int64_t{wave} - startWave - 1, 0) / round;
    stop.index = skipped * pattern.wavePattern.size();
    for (stop.wave = static_cast<int>(startWave + skipped * round); stop.wave < wave; ++stop.index) {
        const int gap = pattern.wavePattern[stop.index % pattern.wavePattern.size()];
        stop.previousWave = stop.wave;
        // The step is capped so that the sum stops at kNoWave instead of overflowing.
        stop.wave += std::min(gap, WaveRewards::kNoWave - std::max(stop.wave, 0));
    }
    return stop;
}

}  // namespace

void WaveRewardPattern::Check() const {
    for (const int gap : wavePattern) Require(gap > 0, "every gap of wavePattern must be above 0");
}

UnlockType WaveRewards::GetUnlock(int stageNumber, int wave) const {
    if (stageNumber != 1) return UnlockType::NONE;
    for (const WaveUnlock& unlock : stage1WaveUnlocks)
        if (unlock.wave == wave) return unlock.unlocks;
    return UnlockType::NONE;
}

// startOffset is one-based, so 15 becomes wave 14.
StageRewards WaveRewards::OnStage(bool isFirstStage, int stageStartWave) const {
    return {&rewardPatternNormal, isFirstStage ? rewardPatternNormal.startOffset - 1 : stageStartWave + 1};
}

StageRewards WaveRewards::Of(const StageScript& stage) const {
    return stage.IsEventStage() ? StageRewards{} : OnStage(stage.IsFirstStage(), stage.StageStartWave());
}

const WaveReward* WaveRewards::GetWaveReward(const StageScript& stage, int wave) const {
    return Of(stage).RewardOn(wave);
}

int WaveRewards::GetRewardWave(const StageScript& stage, int wave) const {
    return Of(stage).NextWave(wave);
}

int WaveRewards::GetPreviousRewardWave(const StageScript& stage, int wave) const {
    return Of(stage).PreviousWave(wave);
}

const WaveReward* WaveRewards::GetWaveReward(const WaveRewardPattern& pattern, int startWave, int wave) {
    // An empty pattern also yields kNoWave, which would match below and index an empty list.
    if (wave == kNoWave) return nullptr;
    const RewardStop stop = WalkTo(pattern, startWave, wave);
    return stop.wave == wave ? &pattern.rewardPattern[stop.index % pattern.rewardPattern.size()] : nullptr;
}

int WaveRewards::GetRewardWave(const WaveRewardPattern& pattern, int startWave, int wave) {
    return WalkTo(pattern, startWave, wave).wave;
}

int WaveRewards::GetPreviousRewardWave(const WaveRewardPattern& pattern, int startWave, int wave) {
    return WalkTo(pattern, startWave, wave).previousWave;
}

}  // namespace game
