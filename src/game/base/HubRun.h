#pragma once

#include "game/Prelude.h"
#include "game/base/CohortType.h"

namespace game {

class BaseGameController;
class GameBehaviour;
class LootboxDefinition;
enum class CardID;
enum class TutorialStage;

// The part `run` of the hub: the state of the run, the clock, the tutorial's state, the queue of next-frame
// calls, the hub's own operations that components call, and the events of parts that a scene may make at any
// time, which others hear here without looking for them. It leads to no other part of the hub.
class HubRun {
public:
    explicit HubRun(BaseGameController& hub) : hub(&hub) {}
    HubRun(const HubRun&) = delete;
    HubRun& operator=(const HubRun&) = delete;
    ~HubRun() = default;

    bool IsRunning() const;
    bool IsNotRunning() const;
    bool IsGameOver() const;
    bool IsPaused() const;
    float GameTime() const;
    void SetGameTime(float seconds);
    CohortType Cohort() const;
    bool IsCohort(std::initializer_list<CohortType> tests) const;
    void StartGame();
    void PauseGame();
    void UnpauseGame();
    void GameOver();
    // A save during play: only the controllers whose record changed write it.
    void Save();
    // Every controller is asked for its record and the save's version is written; a controller still writes only
    // a record that changed, so the records written are those of Save.
    void SaveAll();
    // Nothing is saved before the hub's start has completed.
    bool HasStarted() const;
    // Keeps the hub from saving from now on, for a scene that is about to be loaded over stores written elsewhere.
    void BlockSaving();
    void RescheduleNotifications();
    void AddRestartListener(GameBehaviour& listener);
    void CallNextFrame(const char* method, Action<> action);

    bool IsTutorial() const;
    bool IsBetweenTutorial(TutorialStage first, TutorialStage last) const;
    bool IsInTutorial(std::initializer_list<TutorialStage> stages) const;
    TutorialStage CurrentTutorial() const;

    void OpenWorldMap();
    void MoveToEventStage();

    // A press on a way to the world map (the top bar's button or the prestige button), raised before the map opens.
    Event<> onMapRequested;
    // A recording set-up that plays without the lessons says so at each restart.
    Event<> onTutorialsSkipped;

    bool GameOnHold() const;
    bool GameOnHoldOrTutorial() const;
    bool IsCoveredByOverlay(const Object& object) const;
    bool IsFoldOutOpened() const;
    bool CanPushInfo() const;
    // False while the notifications' question is asked, which no lesson's pointer may cover.
    bool MayShowTutorial() const;

    void SetCalculationsDirty(bool dirty);
    void SetStashDirty(bool dirty);
    void SetRouletteDirty(bool dirty);
    void AddGachaUpgradedTower(CardID cardID);
    void OpenInfoBox();
    void CloseInfoBox();
    bool IsInfoView() const;
    void StartHaxTime();
    void DoubleHaxTime();
    float HaxTime() const;

    // What the hub does for the stage, the towers, the collection and the language.
    void UpdateStageID();
    void UpdateStageIDAfter(float seconds);
    int LevelRoulette() const;
    int CurrentNormalStageNumber() const;
    void RestartInvasion();
    bool DidUnlockFirstTower() const;
    void ResetMergeInfoTimer();
    void ShownMergeInfo();
    void HandleCollectionUpdatesAfter(float seconds);
    void OnFreeLootbox(const LootboxDefinition& chest);
    void SaveCurrentLanguage(std::string_view language);

private:
    BaseGameController* hub;
};

}  // namespace game
