/*
 * Keeps one saved record of how far bosses and waves have been paid and compares new waves with it
 * before paying. Changes go to the record in memory and raise isDirty; Save writes them later.
 * Boss chests are handed on to the active stage, while wave rewards go to the currency controller
 * and the UI from here.
 */
#include "game/economy/rewards/AchievementController.h"

#include "game/base/BaseGameController.h"
#include "game/base/persistence/ISaveController.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/balance/GameBalance.h"
#include "game/battle/stage/balance/WaveReward.h"
#include "game/battle/towers/spots/TowerSpotController.h"
#include "game/economy/currency/MediumCurrencyController.h"
#include "game/hub/GameSettings.h"
#include "game/hub/UIController.h"

namespace game {

REGISTER(AchievementController);

void AchievementController::OnInitialize() {
    // Reading over unsaved marks would pay their rewards a second time.
    if (isDirty) return;
    const std::optional<AchieveState> stored = controllers->save->GetObject<AchieveState>(SAVE_AchievedStats);
    // Without a stored record the level starts at 0, not at the struct's default of 1; the boss
    // count of 0 and the wave of -1 keep their defaults. The fresh record is marked as unsaved, so
    // the next Save writes it.
    state = stored.value_or(AchieveState{.rewardedUpToLevel = 0});
    isDirty = !stored;
}

void AchievementController::Save(ISaveController& store) {
    // The mark is cleared as it is tested, so a second Save without a change in between writes
    // nothing.
    if (std::exchange(isDirty, false)) store.SetObject(SAVE_AchievedStats, state);
}

void AchievementController::SetCountBossesDefeated(int count) {
    state.rewardedUpToBoss = count;
    isDirty = true;
}

void AchievementController::SetCountWavesCleared(int wave) {
    state.rewardedUpToWave = wave;
    isDirty = true;
}

// A boss's chest is dropped by the stage that beat it.
void AchievementController::HandleBossCounter(bool givebox) {
    controllers->stageActive->DropBossLootboxForCount(givebox);
}

void AchievementController::DropBossBox(PlayerController& /*playerController*/) {
    controllers->stageActive->DropBossLootbox();
}

bool AchievementController::HandleWaveCounter(int stageNumber, int waveZeroBased) {
    return HandleWaveCounter(stageNumber, waveZeroBased, controllers->stageActive->Rewards());
}

bool AchievementController::HandleWaveCounter(int stageNumber, int waveZeroBased, const StageRewards& rewards) {
    // Keeps a replayed wave from paying twice: with the record at 4, wave 4 stops here and wave 5
    // goes on.
    if (waveZeroBased <= CountWavesCleared()) return false;

    const bool unlocksSpot =
        controllers->gameSettings->Balance().waves.GetUnlock(stageNumber, waveZeroBased) == UnlockType::LOCATION;
    if (unlocksSpot) controllers->stageActive->spots->UnlockNextLocation(false);

    // The reward is looked up one wave back, the unlock above on the wave itself: wave 5 pays the
    // reward listed for wave 4.
    const WaveReward* reward = rewards.RewardOn(waveZeroBased - 1);
    if (reward) RewardMediumCurrency(*reward);

    // Moved even when nothing was paid, since the record also counts the waves.
    SetCountWavesCleared(waveZeroBased);
    return unlocksSpot || reward;
}

void AchievementController::RewardMediumCurrency(const WaveReward& reward) {
    controllers->mediumCurrency->GainCurrency(reward.mediumCurrency, MediumCurrencySource::BeatWave);
    controllers->uiController->ShowMediumCurrencyGained(reward.mediumCurrency.ToInt(), reward.mediumCurrencyParticles);
}

int AchievementController::GetNextRewardWave(int waveZeroBased) const {
    return GetNextRewardWave(waveZeroBased, controllers->stageActive->Rewards());
}

int AchievementController::GetNextRewardWave(int waveZeroBased, const StageRewards& rewards) const {
    // With the record at 7, a replay of wave 3 searches from 7, so the goal shown is one that can
    // still pay.
    return rewards.NextWave(std::max(waveZeroBased, CountWavesCleared()));
}

int AchievementController::GetPreviousRewardWave(int waveZeroBased) const {
    return GetPreviousRewardWave(waveZeroBased, controllers->stageActive->Rewards());
}

// The record plays no part here; the answer depends on the given wave alone.
int AchievementController::GetPreviousRewardWave(int waveZeroBased, const StageRewards& rewards) const {
    return rewards.PreviousWave(waveZeroBased);
}

std::optional<WaveReward> AchievementController::GetNextReward(int waveZeroBased) const {
    return GetNextReward(waveZeroBased, controllers->stageActive->Rewards());
}

std::optional<WaveReward> AchievementController::GetNextReward(int waveZeroBased, const StageRewards& rewards) const {
    const WaveReward* reward = rewards.RewardOn(waveZeroBased);
    // Returned as a copy, so the caller holds no pointer into the stage's rewards.
    return reward ? std::optional(*reward) : std::nullopt;
}

}  // namespace game
