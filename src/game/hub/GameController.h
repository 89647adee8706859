#pragma once

#include "game/Prelude.h"
#include "game/base/BaseGameController.h"
#include "game/base/persistence/SaveMarks.h"
#include "game/hub/SaveWriter.h"
#include "game/services/ads/IAdvertisingHost.h"

namespace game {

class AchievementController;
class AdRewardsController;
class AudioController;
class AutoMerging;
class BackKey;
class BoonController;
class CheckForGDPR;
class EffectsController;
class GetBuildInfo;
class GotoScene;
class HapticController;
class IAdController;
class InGameMenu;
class InteractionBlocker;
class LocalizationChange;
class MediumCurrencyController;
class NotificationController;
class OfferController;
class PremiumCurrencyController;
class Purchaser;
class QuorbleModule;
class ReimbursementController;
class RemoteController;
class StageScript;
class TournamentController;
class TowerLocationScript;
class WorldMapSetup;
enum class HapticFeedback;
enum class LootBoxType;
class TowerDragging;
class TowerSetup;

// Declared for the tower operations.
class TowerBase;

// Declared for the interface operations.

// Declared for the card operations.
class CardEffectsController;

// Declared for the stage and service operations.
class LootboxDefinition;

// The hub of the battle scene. It holds every controller, starts and restarts them in a fixed order, steps
// them each frame and saves them. It also hosts operations of the other areas, which are defined in those
// areas' folders.
class GameController : public BaseGameController, public IAdvertisingHost {
public:
    GameController();
    ~GameController() override;

    static constexpr void Describe(auto& d) {
        BaseGameController::Describe(d);
        REQUIRED_FIELDS(d, inputModule, mediumCurrency, premium, worldSetup, achievements, effects, notifications,
                        checkForGDPR, mainCamera, localizationChange, offerController, tournament, boonController,
                        reimbursement, goToScene);
        FIELDS(d, buildInfo);
        OPERATIONS(d, OpenWorldMap, MoveToEventStage, UpdateStageID, HandleCollectionUpdates, HapticToggled);
    }

    static constexpr std::string_view SAVE_LastTimeOnline = "lastTimeOnline";
    // The latest trusted time that the game has ever seen. A clock that went back pays for no time away until
    // it has passed this again, so that no stretch of time is paid twice.
    static constexpr std::string_view SAVE_LatestTimeSeen = "latestTimeSeen";

    // Stores the present as the time last online, and as the latest seen when it is.
    static void WriteTimeLastSeen(ISaveController& store);
    static constexpr std::string_view SAVE_ShownMergeInfo = "ShownMergeInfo";

private:
    // The hub's own classes, which act for it. Components reach its operations through the part `run`.
    friend class HubRun;
    friend class HubInterfaces;
    friend class HubTutorial;
    friend class AppController;
    friend class UIController;
    friend class DebugMenu;
    friend class HapticTestMenu;
    friend struct HubControls;

    // Start and saving.
    void Restart(bool resetState);
    void Save() override;
    void SaveChanges() override;
    // The boost timers and the time last seen online.
    void SaveTimers();
    // Asks for a save of everything, the timers with it, once no reward is on its way.
    void SaveBoosts() override;
    void SaveCurrentLanguage(std::string_view language);
    void UpdateInput();

    // The stage.
    // False until the hub has found the island's stage.
    bool HasStage() const { return stageActive != nullptr; }
    void UpdateStageID();
    void UpdateRouletteLevel();
    int LevelRoulette() const;
    int invasionCurrent() const;
    int CurrentNormalStageNumber() const;
    void RestartInvasion() override;
    void ForceWave();

    // Leaving the battle.
    void OpenWorldMap() override;
    void MoveToEventStage();

    // Towers and spots.
    void UnlockFirstTower();
    bool DidUnlockFirstTower() const;
    std::vector<std::shared_ptr<TowerSetup>> GetUnlockedTowers() const;
    const std::vector<Ref<TowerLocationScript>>& GetUnlockedTowerSpots() const;
    std::vector<Ref<TowerLocationScript>> GetPremiumSpots() const;
    std::vector<Ref<TowerLocationScript>> GetAvailableStashSpots() const;
    void SaveTowerSetup();
    void ResetMergeInfoTimer();
    void ShownMergeInfo();

    // Card upgrades made in the collection, which reach the field when it closes.
    void HandleCollectionUpdates();
    void ClaimUnlockedResults();

    // What holds the battle.
    bool GameOnHold() const override;
    bool GameOnHoldOrTutorial() const override;
    bool IsCoveredByOverlay(const Object& object) const override;
    bool IsFoldOutOpened() const;
    bool CanPushInfo() const override;
    TutorialStage CurrentTutorial() const;

    bool HasHapticFeedback() const;
    void HapticFeedback(game::HapticFeedback setting);
    void HapticToggled(bool state);

    DateTime LastSeenOnline() const override { return lastTimeOnlineTimestamp; }
    bool HasLootboxToOpen() const;

    // Where time away starts: the time last online, or the latest time seen when that is later.
    static DateTime ReadTimeLastSeen();

    bool isFirstTimePlaying = false;
    DateTime lastTimeOnlineTimestamp;
    // The chests queued by a start that the logo covers whole are written as that start ends.
    bool saveQueuedAsTheStartEnds = false;

    // ---- Cards (game/cards) ----
    Ref<CardEffectsController> cardEffects() const;

    // ---- Stage and reminders: difficulty (game/battle/stage) and the notifications that the hub schedules ----
    float difficultyCurrent() const;
    void RescheduleNotifications() override;
    // A gift chest has been taken from the queue.
    void OnFreeLootbox(const LootboxDefinition& chest);

    // Writes the save when the hub asks.
    SaveWriter saving;

    void OnPermissionAnswered(bool agreed);
    // GameOnHold's working-out, which both questions take in place.
    bool IsHeld() const;

    // ---- The hub's own life ----
private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
    void OnDestroy() override;
    // Closing the window while the progress cannot be written would lose it without a word.
    void OnCloseRequested();
    // The scene's parts that are components of their own, found in the order of the scene: the hub takes them in
    // and restarts them with itself.
    void AdoptSceneParts();

    Task WaitForAppController();
    void RestoreLanguage();
    void ManualStart();
    void ShowUnlockedBoostButtons();
    void HandleApplaunchAnalytics(bool forceNewSession);
    void HandleOldSaveGameConversions(std::string_view lastVersion);
    void SaveQueuedLootboxes();
    void DetermineFirstTimePlaying();
    void LoadStage();
    void Load();
    void LoadBoostsAndOfflineEarnings();
    void CheckForReimbursement();
    void ReimburseIsland2();

    // Goes on under a modal screen, unlike the battle.
    void UpdateWhileRunning();
    void UpdateBattle();
    void UpdateLootUnboxing();

    Task PeriodicalSaveGame();
    Task SaveBoostsSoon();
    void SaveWithTimers(bool onlyChanged);
    // Has the save writer ask every part, or only the parts whose record changed, unless saving is held back.
    void SaveParts(bool onlyChanged);
    // Finds the stores, and where each saver's part marks a change, once the restart has set the parts up.
    void PrepareSaving();
    // Puts the boost timers and the time last seen in the stores, unless they must not change now; false then.
    // The save that follows flushes them.
    bool WriteTimers();
    Task Resume();
    // Everything that has to be on the disk if the game never runs another frame.
    void SaveBeforeLeaving();
    void LeaveFor(std::string scene);
    void UpdateContestantsOffline();

    // The parts that the hub holds for other areas; the references in the base reach them.
    const std::unique_ptr<InteractionBlocker> ownedBlocker;
    const std::unique_ptr<TowerDragging> ownedDragging;
    const std::unique_ptr<AutoMerging> ownedAutoMerging;
    const std::unique_ptr<BackKey> ownedBackKey;
    const std::unique_ptr<Economy> ownedEconomy;
    const std::unique_ptr<Advertising> ownedAds;

    // Between a pause of the app and its resume.
    bool isInBackground = false;
};

}  // namespace game
