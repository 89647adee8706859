/*
 * Raises the wave events, some together with a sound, and reports whether a banner is still up.
 * The methods for the banners' animations raise no event: they play a sound or move the stage on.
 * The checks read the banner objects directly, so no separate flag has to be kept in step with
 * them.
 */
#include "game/battle/stage/display/WaveUIController.h"

#include "game/battle/stage/StageScript.h"
#include "game/ui/AudioController.h"

namespace game {

REGISTER(WaveUIController);

// Reads each banner's own switch, so a banner that is on under a hidden parent still holds the
// waves. AreIndicatorsVisible asks about the whole hierarchy instead.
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
    controllers->audio->PlayGroupStartSound();
    onWaveStart.Invoke(count);
}

void WaveUIController::SucceededWave() {
    controllers->audio->PlayWaveClearedSound();
    onWaveSucceeded.Invoke();
}

void WaveUIController::SucceededBossWave() {
    controllers->audio->PlayBossWaveClearedSound();
    onBossWaveSucceeded.Invoke();
}

// Plays the sound alone; the event for a won wave comes from SucceededWave.
void WaveUIController::ClearWave() {
    controllers->audio->PlayGroupClearedSound();
}

void WaveUIController::FailWave() {
    controllers->audio->PlayGroupFailedSound();
}

void WaveUIController::ClearBossWave() {
    controllers->audio->PlayRoundClearedSound();
}

void WaveUIController::PlayCheckmarkFlySound() {
    controllers->audio->PlayCheckmarkFlySound();
}

void WaveUIController::ProgressToNextInvasion() {
    controllers->stageActive->ProgressToNextInvasion(true);
}

}  // namespace game
