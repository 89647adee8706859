#pragma once

#include "game/Prelude.h"
#include "game/battle/stage/StageScript.h"

namespace game {

class CardState;
class FocusScript;
enum class TutorialStage;

// The first island, where the tutorial runs. Its early invasions have fixed health, it opens its tower spots one
// by one, and it watches the player's towers to start the tutorial's hints.
class FirstStageScript : public StageScript {
public:
    // Present only in the preferences of the earliest version of the game, which kept its progress there.
    static constexpr std::string_view SAVE_OldPlayerLevel = "PlayerLevel";

    using StageScript::GetBossHealth;

    bool IsFirstStage() const override { return true; }
    bool CanAutoMerge() const override;
    void HandleTutorial() override;
    int GetNextBossWave(int waveZeroBased) const override;
    int GetPreviousBossWave() const override;
    BigValue GetEnemyHealth() const override;
    BigValue GetEnemyHealth(TowerType resistance, bool isBoss) const override;
    BigValue GetBossHealth(const BigValue& enemyHealth, int enemyCount) const override;
    void HandleAchievementUnlocks() override;
    void HandleWaveRewards() override;
    bool CanGetBossLootbox() const override;
    int GetStageGoalWave() const override;
    float GetStageProgress() const override;
    GoalType GetStageGoalType() const override;
    StageGoal::Shown ShownGoal() const override;

    // What the island's rules make of its towers and spots for the lessons: a lesson that is due to start, and a
    // step whose wait is over.
    Event<TutorialStage> onLessonDue;
    Event<TutorialStage> onLessonStepMet;

    void ShowBuyTutorial();
    void HideBuyTutorial();
    void ShowTowerPickupInfo();
    void UnlockEvents();

    void Check() const;
    HUB_PARTS(achievements, ads, cardController, checkForGDPR, didShowMergeInfo, didShowTowerPickupInfo, economy,
              infoBox, inGameMenu, levelManager, playerController, run, timeLeftBeforePushingMergeInfo, towers, remote,
              prefs, save, gameSettings, tutorial);

    static constexpr void Describe(auto& d) {
        StageScript::Describe(d);
        REQUIRED_FIELDS(d, tutorialBuy);
        FIELDS(d, waveActivateWorldMap, towerSetup, focusGreenTower);
    }

    // The global wave at which the world map and the events open.
    int waveActivateWorldMap = 10;
    // The spots in the order that the earliest saves numbered them.
    Spots towerSetup;
    // Where the placement lessons want their tower.
    Ref<TowerLocationScript> towerLocation1;
    Ref<Animator> tutorialBuy;
    Ref<FocusScript> focusGreenTower;
    // Towers that are being merged away do not count.
    int level1TowerCount = 0;
    int level2TowerCount = 0;
    int level3TowerCount = 0;

protected:
    void OnInitialize() override;
    void LoadState(std::string_view stageName) override;
    void WorstFunctionNameEver() override;
    void CreateDynamicHealthState() override;

private:
    BigValue GetMoney() const;
    void CreateDynamicHealthStateFromStartHealth();
    bool IsDynamicHealthInUse() const { return Invasion() + 1 >= dynamicHealth->roundStart; }
    // The health of every creep kind before the dynamic health takes over.
    BigValue EarlyEnemyHealth() const;
    int BossesWithoutLootbox() const;
    bool AreEventsTheGoal() const;
    float EventsProgress() const;
    Task AnnounceEvents();
    Task ShowBuyHand();

    void CountTowers();
    void KeepHintsBetweenFirstSpots();
    void UpdateTutorial();
    void UpdateNotInTutorial();
    void UpdateMergeReminder();
    void StartBuyOrMergeHint();
    bool IsRouletteUpgradeDue(TutorialStage step);

    Ref<TowerLocationScript> towerLocation2;
    // Kept, as it is looked at every frame.
    std::shared_ptr<CardState> rouletteCard;
    TaskHandle announcingEvents;
    TaskHandle showingBuyHand;
};

}  // namespace game
