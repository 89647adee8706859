#pragma once

#include "game/Prelude.h"
#include "game/base/identity/TowerType.h"
#include "game/base/persistence/SerializableDictionary.h"
#include "game/base/values/BigValue.h"
#include "game/battle/stage/DynamicHealthState.h"
#include "game/battle/towers/TowerData.h"

namespace game {

// The saved record of one stage, kept under the stage's id: its towers, its money and how far it has been played.
struct StageState {
    using DynamicHealthState = game::DynamicHealthState;

    virtual ~StageState() = default;

    // With crowd funding, money that falls short is taken all the same and `amount` becomes what is still owed.
    virtual bool SpendMoney(BigValue& amount, bool crowdFunding);
    virtual bool EarnMoney(const BigValue& amount);

    // For a record that was read from a save.
    void ClampCounters();

    // Counts this frame as play time.
    void HandleWaveTime();
    void HandleWaveMinutes();
    void ResetRoundTime() { minutesSpentRound = 0; }

    static constexpr void Describe(auto& d) {
        FIELDS(d, towers, money, invasion, endlessInvasions, wave, waveTotal, repeatCurrentWave, reachedGoal);
        FIELDS(d, receivedGoalChest, claimedIslandChest, loggedStart, timeSpentStored, minutesSpentRound);
        FIELDS(d, timeSpentStage, nextTower, dynamicHealth, baseMoney);
    }

    // By spot name. Absent until a layout has been saved.
    std::optional<SerializableDictionary<std::string, TowerData>> towers;
    BigValue money;
    // The counters are zero-based. `wave` counts within the invasion, `waveTotal` within the stage.
    int invasion = 0;
    // Invasions completed after the goal of the last island.
    int endlessInvasions = 0;
    int wave = 0;
    int waveTotal = 0;
    // A boss was lost: the wave before it repeats until the player asks for the boss.
    bool repeatCurrentWave = false;
    bool reachedGoal = false;
    bool receivedGoalChest = false;
    int claimedIslandChest = 0;
    bool loggedStart = false;
    // Seconds not yet counted into `minutesSpentRound`.
    double timeSpentStored = 0;
    int minutesSpentRound = 0;
    double timeSpentStage = 0;
    // The family that the next bought tower must have; NONE for any.
    TowerType nextTower = TowerType::NONE;
    DynamicHealthState dynamicHealth;
    BigValue baseMoney;
};

}  // namespace game
