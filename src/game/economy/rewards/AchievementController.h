#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/persistence/SaveMarks.h"

namespace game {

class PlayerController;
struct StageRewards;
struct WaveReward;

// Pays the rewards of progress: chests for bosses, crystals for goal waves and the first stage's new
// tower spots. It remembers how far it has paid, which is also the record of the highest wave reached.
class AchievementController : public GameBehaviour {
public:
    HUB_PARTS(mediumCurrency, stageActive, uiController, save, gameSettings);

    static constexpr std::string_view SAVE_AchievedStats = "AchievedStats";
    struct AchieveState {
        static constexpr void Describe(auto& d) { FIELDS(d, rewardedUpToLevel, rewardedUpToBoss, rewardedUpToWave); }

        int rewardedUpToLevel = 1;
        int rewardedUpToBoss = 0;
        int rewardedUpToWave = -1;
    };

    void OnInitialize() override;
    void Save(ISaveController& store);
    void Save() { Save(*controllers->save); }
    void AddSaveMarks(SaveMarks& into) const { into.push_back(&isDirty); }

    int CountBossesDefeated() const { return state.rewardedUpToBoss; }
    void SetCountBossesDefeated(int count);
    // The highest zero-based wave that was handled; -1 before the first.
    int CountWavesCleared() const { return state.rewardedUpToWave; }
    void SetCountWavesCleared(int wave);

    void HandleBossCounter(bool givebox);
    void DropBossBox(PlayerController& playerController);
    // True when something was paid. The forms without the rewards ask the active stage for its reward waves; the
    // stage itself hands them over.
    bool HandleWaveCounter(int stageNumber, int waveZeroBased);
    bool HandleWaveCounter(int stageNumber, int waveZeroBased, const StageRewards& rewards);
    void RewardMediumCurrency(const WaveReward& reward);

    // The first reward wave at or after the wave, and after the waves already rewarded.
    int GetNextRewardWave(int waveZeroBased) const;
    int GetNextRewardWave(int waveZeroBased, const StageRewards& rewards) const;
    // The last reward wave before the wave.
    int GetPreviousRewardWave(int waveZeroBased) const;
    int GetPreviousRewardWave(int waveZeroBased, const StageRewards& rewards) const;
    // The reward of this very wave, which the goal asks of its next reward wave.
    std::optional<WaveReward> GetNextReward(int waveZeroBased) const;
    std::optional<WaveReward> GetNextReward(int waveZeroBased, const StageRewards& rewards) const;

private:
    AchieveState state;
    bool isDirty = false;
};

}  // namespace game
