#pragma once

#include "game/Prelude.h"
#include "game/base/identity/TournamentType.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/events/EventStageBalance.h"

namespace game {

class TournamentController;

// The stage of a tournament. It never ends, belongs to no island, and turns cleared waves into milestones. Its record
// lasts until the tournament's reward is claimed.
class EventStageCore : public StageScript {
public:
    HUB_PARTS(infoBox, inGameMenu, interactionBlocker, playerController, run, tournament, save, artSettings,
              gameSettings);
    using EventStageType = game::EventStageType;
    using StageScript::IsBossWave;

    const std::string& EventName() const { return StageName(); }
    int WaveTotal() const { return State().waveTotal; }
    int NextRewardWave2() const { return nextRewardWave2; }

    // Throws.
    int StageNumber() const override;
    void SetStageNumber(int) override {}
    bool IsEventStage() const override { return true; }
    bool ShowProgession() const override { return false; }
    bool RouletteCanBeLeveled() const override { return false; }
    bool IsLastRound() const override { return false; }
    bool IsLastWave(int) const override { return false; }
    bool IsInEndlessWave() const override { return true; }
    bool ShouldProgressShowWave(int) const override { return true; }
    int InvasionStartWaveZeroBased() const override { return EndlessInvasions() * InvasionWaveCount(); }
    bool IsBossWave(int waveZeroBased) const override {
        return waveZeroBased % InvasionWaveCount() + 1 == InvasionWaveCount();
    }
    std::vector<game::Wave> EnemyTypes() const override;
    std::optional<game::Wave> GetFixedSpawnFor(int wave, int invasion) const override;

    void HandleUpdate() override;
    using StageScript::Save;
    void Save(ISaveController& store, bool saveTowerSetup) override;
    void ClearWave() override;
    void FailWave() override;
    void HandleWaveRewards() override;
    bool CompleteGoal() override { return false; }
    int GetStageGoalWave() const override { return nextRewardWave2; }
    float GetStageProgress() const override;
    GoalType GetStageGoalType() const override;
    StageGoal::Shown ShownGoal() const override { return {GetStageGoalType(), GetStageGoalWave(), GetStageProgress()}; }

    // True when that many cleared waves unlock a milestone.
    bool HandleEventWaveReward(int wave);
    void UpdateWaveGoal();
    void TestMilestoneUnlockSequence() { StartTask(MilestoneUnlockSequence()); }
    // Accepts the tournament's reward, and leaves for the map once its chests are open.
    virtual void ClaimRewards();
    void RemoveData();

protected:
    virtual const EventStageBalance& GetEventBalance() const = 0;
    // Applies the boosts of a bought event pack.
    virtual void ConsumeOfferStats() = 0;

    void OnInitialize() override;
    void InitializeDynamicHealthSettings() override { dynamicHealth = GetEventBalance().dynamicHealth; }
    void CreateDynamicHealthState() override { CreateDynamicHealthStateFromLevelDataStep1(); }
    void CreateNewState() override;
    void LoadTowerSetup() override;
    void CheckTheStageGoalOnLoad() override {}
    void HandleAllStageTutorials() override {}

private:
    TournamentController& Tournament() const;
    Task MilestoneUnlockSequence();
    void ShowRankChange();

    bool blockStageSave = false;
    bool waitingForRewardLootbox = false;
    // The cleared waves that unlock the next milestone.
    int nextRewardWave2 = 0;
};

}  // namespace game
