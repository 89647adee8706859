#include "game/battle/stage/display/WaveUIController.h"

#include "game/battle/stage/StageScript.h"
#include "game/ui/AudioController.h"

namespace game {

REGISTER(WaveUIController);

bool WaveUIController::CanContinueWaves() const {
    return !waveCleared->IsActiveSelf() && !waveFailed->IsActiveSelf() && !bossCleared->IsActiveSelf();
}

bool WaveUIController::CanContinueIndicators() const {
    return !waveIndicator->IsActiveSelf() && !bossIndicator->IsActiveSelf();
}

bool WaveUIController::AreIndicatorsVisible() const {
    for (const auto* banner : {&waveCleared, &waveFailed, &bossCleared, &waveIndicator, &bossIndicator})
        if ((*banner)->IsActiveInHierarchy()) return true;
    return false;
}

void WaveUIController::StartWave(int count) {
    audioController()->PlayGroupStartSound();
    onWaveStart.Invoke(count);
}

void WaveUIController::SucceededWave() {
    audioController()->PlayWaveClearedSound();
    onWaveSucceeded.Invoke();
}

void WaveUIController::SucceededBossWave() {
    audioController()->PlayBossWaveClearedSound();
    onBossWaveSucceeded.Invoke();
}

void WaveUIController::ClearWave() {
    audioController()->PlayGroupClearedSound();
}

void WaveUIController::FailWave() {
    audioController()->PlayGroupFailedSound();
}

void WaveUIController::ClearBossWave() {
    audioController()->PlayRoundClearedSound();
}

void WaveUIController::PlayCheckmarkFlySound() {
    audioController()->PlayCheckmarkFlySound();
}

void WaveUIController::ProgressToNextInvasion() {
    controllers->stageActive->ProgressToNextInvasion(true);
}

}  // namespace game
