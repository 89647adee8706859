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
    const std::optional<AchieveState> stored = saveGame().GetObject<AchieveState>(SAVE_AchievedStats);
    state = stored.value_or(AchieveState{.rewardedUpToLevel = 0});
    isDirty = !stored;
}

void AchievementController::Save(ISaveController& store) {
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
    if (waveZeroBased <= CountWavesCleared()) return false;

    const WaveRewards& waves = gameSettings().Balance().waves;
    StageScript& stage = *controllers->stageActive;
    const bool unlocksSpot = waves.GetUnlock(stageNumber, waveZeroBased) == UnlockType::LOCATION;
    if (unlocksSpot) stage.spots->UnlockNextLocation(false);

    const WaveReward* reward = waves.GetWaveReward(stage, waveZeroBased - 1);
    if (reward) RewardMediumCurrency(*reward);

    SetCountWavesCleared(waveZeroBased);
    return unlocksSpot || reward;
}

void AchievementController::RewardMediumCurrency(const WaveReward& reward) {
    controllers->mediumCurrency->GainCurrency(reward.mediumCurrency, MediumCurrencySource::BeatWave);
    controllers->uiController->ShowMediumCurrencyGained(reward.mediumCurrency.ToInt(), reward.mediumCurrencyParticles);
}

int AchievementController::GetNextRewardWave(int waveZeroBased) const {
    return gameSettings().Balance().waves.GetRewardWave(*controllers->stageActive,
                                                        std::max(waveZeroBased, CountWavesCleared()));
}

int AchievementController::GetPreviousRewardWave(int waveZeroBased) const {
    return gameSettings().Balance().waves.GetPreviousRewardWave(*controllers->stageActive,
                                                                GetNextRewardWave(waveZeroBased));
}

std::optional<WaveReward> AchievementController::GetNextReward(int waveZeroBased) const {
    const WaveReward* reward =
        gameSettings().Balance().waves.GetWaveReward(*controllers->stageActive, GetNextRewardWave(waveZeroBased));
    return reward ? std::optional(*reward) : std::nullopt;
}

}  // namespace game
