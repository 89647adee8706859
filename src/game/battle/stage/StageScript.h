#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/persistence/ISaveController.h"
#include "game/battle/stage/CreepHealth.h"
#include "game/battle/stage/GoalType.h"
#include "game/battle/stage/StageGoal.h"
#include "game/battle/stage/StageState.h"
#include "game/battle/stage/balance/DynamicHealth.h"
#include "game/battle/stage/balance/StageBalanceController.h"
#include "game/battle/stage/paths/PathListScript.h"

namespace game {

class BossLootboxes;
class DirectedPlacementScript;
class IslandCompletion;
class RouletteButtonScript;
class StashBorderScript;
class StashLanding;
class StashUIController;
class TowerBase;
class TowerCardState;
class TowerLocationScript;
class TowerSpotController;
enum class CardID;
struct IslandSetup;
struct StageRewards;

enum class RouletteUpgradeSource { Normal, Event };

// The island or event being played. It owns the stage's saved record, answers what the battle asks about waves,
// money and enemy health, and moves the player on from invasion to invasion and at last to the next island.
// The global wave is the player's, which runs on across all islands.
class StageScript : public GameBehaviour {
public:
    using StageState = game::StageState;
    using Spots = std::vector<Ref<TowerLocationScript>>;

    // What kind of stage this is.
    virtual const std::string& StageName() const { return Name(); }
    virtual int StageNumber() const { return stageNumber; }
    virtual void SetStageNumber(int value) { stageNumber = value; }
    // The number after the last underscore; -1 without an underscore, 0 when it is no number.
    static int GetStageNumber(std::string_view stageName);
    virtual bool IsFirstStage() const { return false; }
    virtual bool IsEventStage() const { return false; }
    virtual bool IsLastStage() const { return isLastStage; }
    virtual void SetIsLastStage(bool value) { isLastStage = value; }
    virtual bool ShowProgession() const { return true; }
    virtual bool UsesMoney() const { return EarnMoneyFromCreeps() && UsePurchaseTowers(); }
    virtual bool EarnMoneyFromCreeps() const { return true; }
    virtual bool UsePurchaseTowers() const { return true; }
    virtual bool EarnMoneyFromSoldTowers() const { return true; }
    // A derived class does not count.
    template <class T>
    bool IsTypeOf() const {
        return typeid(*this) == typeid(T);
    }

    // The saved record.
    StageState& State() const;
    virtual void Save(ISaveController& store, bool saveTowerSetup);
    void Save(bool saveTowerSetup) { Save(*controllers->save, saveTowerSetup); }
    void SaveState(ISaveController& store, std::string_view id);
    void SaveState(std::string_view id) { SaveState(*controllers->save, id); }
    // The whole island: where its towers stand, then its record.
    void Save() { Save(true); }
    template <class T = StageState>
    static std::shared_ptr<T> LoadStageState(ISaveController& secureSave, std::string_view stageID) {
        std::optional<T> record = secureSave.GetObject<T>(stageID);
        if (!record) return nullptr;
        record->ClampCounters();
        // Stored as they stood; the display and the comparisons want them normalised.
        record->money.MakeSafe();
        record->baseMoney.MakeSafe();
        return std::make_shared<T>(std::move(*record));
    }
    bool LoggedStart() const { return State().loggedStart; }
    void SetLoggedStart(bool value) { State().loggedStart = value; }

    // Wave counters.
    virtual int InvasionWaveCount() const { return currentBalance->invasionWaveCount; }
    virtual int StageStartWave() const { return currentBalance->stageStartWave; }
    virtual int StageEndWave() const { return currentBalance->stageEndWave; }
    virtual int StageEndWaveOneBased() const { return StageEndWave() + 1; }
    int Invasion() const { return State().invasion + (IsLastStage() ? State().endlessInvasions : 0); }
    virtual int EndlessInvasions() const { return State().endlessInvasions; }
    virtual bool IsInEndlessWave() const { return EndlessInvasions() > 0; }
    // Within the invasion.
    int Wave() const { return State().wave; }
    int WaveTotalOneBased() const { return State().waveTotal + 1; }
    virtual int InvasionStartWaveZeroBased() const;
    int InvasionStartWaveOneBased() const { return InvasionStartWaveZeroBased() + 1; }
    // The global number of the wave being played, which goes on counting through endless invasions.
    int WaveAllZeroBased() const { return InvasionStartWaveZeroBased() + Wave(); }
    int WaveAllOneBased() const { return WaveAllZeroBased() + 1; }
    bool IsFirstWave() const { return Wave() == 0 && Invasion() == 0; }
    virtual bool IsLastRound() const;
    virtual bool IsLastWave(int waveOneBased) const { return waveOneBased == StageEndWave() + 1; }
    virtual bool ShouldProgressShowWave(int displayWave) const;
    bool IsBossWave() const { return IsBossWave(WaveAllZeroBased() - StageStartWave()); }
    // This wave is counted from the stage's first; the next two functions speak of global waves.
    virtual bool IsBossWave(int waveZeroBased) const;
    virtual int GetNextBossWave(int waveZeroBased) const;
    virtual int GetPreviousBossWave() const { return goal.NextBossWave() - InvasionWaveCount(); }
    bool RepeatCurrentWave() const { return State().repeatCurrentWave; }
    void SetRepeatCurrentWave(bool value) { State().repeatCurrentWave = value; }

    // What comes down the path. Consecutive waves take turns on the paths.
    Ref<PathListScript> CurrentPath() const;
    virtual std::vector<game::Wave> EnemyTypes() const;
    virtual std::optional<game::Wave> GetFixedSpawnFor(int wave, int invasion) const;
    // The kind of a wave of an invasion: the fixed spawn of its global wave, or one composed from the enemy types.
    game::Wave WaveKind(int invasion, int wave) const;
    // The kind of the wave being played.
    game::Wave CurrentWaveKind() const;
    // The kinds of every wave of this invasion and the ones after it, `invasions` in all.
    std::vector<game::Wave> InvasionKinds(int invasions) const;

    // Money and the buy button.
    const BigValue& Money() const { return State().money; }
    void GainMoney(const BigValue& amount);
    virtual bool CanAfford(const BigValue& amount) const;
    bool SpendMoney(BigValue amount, bool crowdFunding);
    virtual void UpdateMoney();
    virtual BigValue GetRoulettePrice() const { return GetRoulettePrice(Invasion() + 1); }
    // The lowest level that a tower may have.
    virtual int LevelRoulette() const;
    virtual bool RouletteCanBeLeveled() const { return true; }
    virtual bool DisableRouletteButton() const { return false; }
    // True when the stage has taken the press of the buy button for something else.
    virtual bool BuyTowerOverride() { return false; }
    Ref<RouletteButtonScript> GetRouletteButton() const;
    void UpdateUI_RouletteLevel();
    void HandleRouletteLevel(RouletteUpgradeSource source);
    TowerType NextTower() const { return State().nextTower; }
    void SetNextTower(TowerType value) { State().nextTower = value; }
    // Null when the next tower may be of any family.
    virtual std::shared_ptr<TowerCardState> GetNextTower(std::span<const std::shared_ptr<TowerCardState>> activeTowers);
    // A stash spot for a new tower; empty when the stash is full.
    Ref<TowerLocationScript> GetRandomSpawnLocation();
    Ref<TowerLocationScript> GetRandomSpawnLocation(const Spots& stashSpots);

    // The outcome of waves, and the stage's goal.
    virtual void ClearWave();
    virtual void FailWave() {}
    // Steps back after a lost wave.
    void RestartInvasion();
    void ProgressToNextInvasion(bool shouldWait);
    void MoveToNextWave();
    void ForceWave();
    // True from a boss's defeat until its chest has been given; the game is on hold meanwhile.
    bool IsCompletingRound() const { return isCompletingRound; }
    virtual void HandleAchievementUnlocks();
    virtual void HandleWaveRewards();
    // This stage's reward waves, which it hands to the achievements with each question about them.
    StageRewards Rewards() const;
    void HandleStashLevelUnlocks(bool noAnimation);
    virtual bool CanGetBossLootbox() const;
    // The chest for the boss count the player has reached, from the boss table, unless that count was paid; the count
    // is marked paid either way, so a count without a chest is never paid later.
    void DropBossLootboxForCount(bool givebox);
    // The plain boss chest, which the bosses of endless invasions give every time.
    void DropBossLootbox();
    // One-based.
    virtual int GetStageGoalWave() const;
    virtual float GetStageProgress() const;
    virtual GoalType GetStageGoalType() const;
    // The three answers above at once, for a display that shows them all: the standing and an island's own rules
    // for the goal are worked out once.
    virtual StageGoal::Shown ShownGoal() const;
    // True when this opened the next island.
    virtual bool CompleteGoal();
    static void CompleteIsland(ISaveController& secureSave, const IslandSetup& currentIslandSetup);
    virtual void ReceiveGoalReward(bool moveToWorldMap);

    // The frame, and what stands on the island.
    void HandleUpdate() override;
    Ref<TowerLocationScript> GetSpot(std::string_view name) const;
    Ref<TowerBase> GetRandomStashTower() const;
    // The spot that the next unlock opens; empty when all are open.
    Ref<TowerLocationScript> GetNextUnlockLocation() const;
    virtual void HandleTutorial();
    virtual void HandleOfflineActions() {}
    void SaveTowerSetup();
    // Answers how many found room in the stash. The rest are owed when `queue` is set.
    int SpawnTowers(int desiredAmount, bool queue);
    virtual bool CanAutoMerge() const { return true; }
    bool HandleAutoMerge();
    void HandleGachaUpgrading(std::span<const CardID> upgradingIDs);
    void HandleRouletteBagUpgrading(TowerBase& upgradingTower);
    void ShowTutorialHand(Object& from, Object& to);
    void HideTutorialHand();
    void SetPathColor(Color pathColorOverride);
    void ResetPathColor();

    // Enemy health, and the share of a hit that a creep resisting the tower's family still takes.
    float ResistedDamageShare() const { return currentBalance->percentageResistance.chance; }
    // The health rules of this island's creeps, over its record and balance, where the battle stands now.
    CreepHealth Health() const;
    // The record's own numbers, which need no balance.
    const BigValue& MinimumHealth() const { return State().dynamicHealth.minimumHealth; }
    const BigValue& MinimumHealthAntiAir() const { return State().dynamicHealth.minimumHealthAntiAir; }
    BigValue MinimumHealthCombined() const { return MinimumHealth() + MinimumHealthAntiAir(); }
    float DynamicPercentage() const { return Health().DynamicPercentage(); }
    // Rises with the invasions, and with the waves of each.
    float Difficulty() const { return Health().Difficulty(); }
    // Of the current wave's creeps, or of its boss.
    virtual BigValue GetEnemyHealth() const;
    virtual BigValue GetEnemyHealth(TowerType resistance, bool isBoss) const;
    BigValue GetBossHealth() const;
    virtual BigValue GetBossHealth(const BigValue& enemyHealth, int enemyCount) const;
    BigValue GetReferenceTowerPower(TowerType type) const;
    // Takes in the remote settings.
    virtual void UpdateDynamicHealth();
    void AddWaveLoss();
    void AdjustDynamicHealth();
    // Grows the health after a defeated boss.
    void CompleteRound();
    void AdjustStageChange() { State().dynamicHealth.changedStage = true; }

    void Check() const;
    HUB_PARTS(achievements, cardController, economy, gameCamera, infoBox, inGameMenu, interactionBlocker, levelManager,
              offerController, onGameInit, playerController, run, stageActive, stageController, towerDragging, towers,
              worldSetup, app, remote, save, audio, artSettings, gameSettings, tutorial);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, spots, pathList, positionRoulette, positionMoney, positionTrash, balanceController);
        REQUIRED_FIELDS(d, cameraSocket, stashBorder);
        FIELDS(d, visualPaths, pathEnd, overrideIphoneXSize, iphoneXOrthographicSize, override18_9Size);
        FIELDS(d, override18_9SizeOrthographicSize, forceEndParticleRotation, setEndParticleRotation);
    }

    Ref<TowerSpotController> spots;
    // The paths that waves start on.
    std::vector<Ref<PathListScript>> pathList;
    // The paths that teleporters lead to.
    std::vector<Ref<PathListScript>> visualPaths;
    Ref<StashUIController> stashUI;
    Ref<StashBorderScript> stashBorder;
    Ref<StageBalanceController> balanceController;
    std::shared_ptr<StageBalance> currentBalance;
    // The stage's own until the set-up replaces it with the balance's.
    std::shared_ptr<DynamicHealth> dynamicHealth = std::make_shared<DynamicHealth>();
    Ref<DirectedPlacementScript> directedPlacement;
    // Null before the set-up.
    std::shared_ptr<StageState> state;
    // Seconds for which no screen or offer is pushed.
    float delayInfo = 0;

    Event<int> onStageGoalWaveChanged;
    Event<float> onStageProgressChanged;
    Event<GoalType> onStageGoalTypeChanged;
    // A cleared wave that is to be fought again, before anything else moves on.
    Event<> onWaveRepeated;
    // Each frame of play outside the info view, where the island looks at what its hints wait for. An event stage
    // has no such hints.
    Event<> onHintsChecked;

protected:
    // The set-up, and its steps in order.
    void OnInitialize() override;
    virtual void InitBalance();
    virtual void InitializeDynamicHealthSettings();
    virtual void LoadState(std::string_view stageName);
    virtual void CreateNewState();
    void InitializeDynamicHealthState();
    virtual void CreateDynamicHealthState();
    virtual void OnInitializeDependants();
    virtual void InitializeStashUI();
    virtual void InitializeCamera();
    virtual void FinializeInitialization();
    // What arriving on the island brings: the camera takes its place and the island's chest is given.
    virtual void WorstFunctionNameEver();
    virtual void CheckTheStageGoalOnLoad();
    virtual void LoadTowerSetup();
    virtual void PlacePathEndParticle();

    void CreateDynamicHealthStateFromPreviousStage(const StageState& previousStage);
    void CreateDynamicHealthStateFromLevelDataStep1();
    void CreateDynamicHealthStateFromLevelDataStep2();
    // The current wave's health by the balance alone.
    BigValue EstimateHealth() const;

    virtual void UpdateTowerDragState();
    virtual void HandleAllStageTutorials();
    // Puts a tower of a random active card into the stash, if there is room.
    bool SpawnTower();
    int GlobalWave() const;

private:
    BigValue GetRoulettePrice(int level) const;
    StashLanding Landing() const;
    BossLootboxes BossDrops() const;
    std::shared_ptr<StageState> LoadPreviousStageState() const;
    void ForEachPath(const std::function<void(PathListScript&)>& action) const;
    void InitRouletteLevel();
    void UnlockSpots();
    void UpdateQueuedTowers();
    Task CheckForOffer();
    Task DelayedInitialization();
    Task UpgradeTowers(std::vector<Ref<TowerBase>> towers, void (TowerBase::*upgrade)());

    void ClearBossWave();
    void MoveGlobalWave(int by);
    bool IsBeforeGoalOrDone() const;
    bool IsGoalDue() const;
    StageGoal::Standing GoalStanding() const;
    void UpdateRewardWaves();
    void HandleBossRewards(bool dropEndlessBoxes);
    // With the answer of CanGetBossLootbox already asked for this boss.
    void HandleBossRewards(bool dropEndlessBoxes, bool givesLootbox);
    void DelayProgress();
    const IslandSetup& Island() const;
    IslandCompletion Islands() const;
    bool HasUnlockedNextStage() const;
    void GrantIslandChest();
    Task GiveBossLootbox();
    Task GiveStageCompleteLootbox();
    Task ShowNextInvasion(bool shouldWait);
    Task MoveToWorldMap();

    Ref<Object> positionRoulette;
    Ref<Object> positionMoney;
    Ref<Object> positionTrash;
    Ref<Object> cameraSocket;
    // The path on which creeps get through, where the last of `pathList` ends at a teleporter.
    Ref<PathListScript> pathEnd;
    bool overrideIphoneXSize = false;
    float iphoneXOrthographicSize = 0;
    bool override18_9Size = false;
    float override18_9SizeOrthographicSize = 0;
    bool forceEndParticleRotation = false;
    float setEndParticleRotation = 0;

    int stageNumber = 0;
    bool isLastStage = false;
    // The layout is never saved before it has been loaded.
    bool loadedTowers = false;
    int queuedTowers = 0;
    bool wasDraggingTower = false;
    bool wasStashFull = false;
    bool clearedInvasion = false;
    bool isCompletingRound = false;

    // Marked at the set-up and whenever a won or lost wave moves the counters.
    StageGoal goal;
};

}  // namespace game
