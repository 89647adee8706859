#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

namespace game {

// The banners that announce waves and their results. This only raises the events that show them, and each banner
// hides itself. The battle waits while one is up.
class WaveUIController : public GameBehaviour {
public:
    // No result banner is up.
    bool CanContinueWaves() const;
    // No start banner is up.
    bool CanContinueIndicators() const;
    bool AreIndicatorsVisible() const;

    // The count is the one-based global wave.
    void StartWave(int count);
    void StartBossWave(int count) { onBossWaveStart.Invoke(count); }
    void SucceededWave();
    void SucceededBossWave();
    void FailedWave() { onWaveFailed.Invoke(); }

    // For the banners' animations.
    void ClearWave();
    void FailWave();
    void ClearBossWave();
    void PlayCheckmarkFlySound();
    void ProgressToNextInvasion();

    HUB_PARTS(stageActive, audio);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, waveCleared, waveFailed, bossCleared, waveIndicator, bossIndicator);
        FIELDS(d, onWaveStart, onBossWaveStart, onWaveSucceeded, onBossWaveSucceeded, onWaveFailed);
        OPERATIONS(d, ClearWave, FailWave, ClearBossWave, PlayCheckmarkFlySound, ProgressToNextInvasion);
    }

    Event<int> onWaveStart;
    Event<int> onBossWaveStart;
    Event<> onWaveSucceeded;
    Event<> onBossWaveSucceeded;
    Event<> onWaveFailed;

protected:
    void OnInitialize() override {}

private:
    Ref<Object> waveCleared;
    Ref<Object> waveFailed;
    Ref<Object> bossCleared;
    Ref<Object> waveIndicator;
    Ref<Object> bossIndicator;
};

}  // namespace game
