#pragma once

#include <span>

#include "game/Prelude.h"
#include "game/base/AppServices.h"
#include "game/base/CohortType.h"
#include "game/base/Events.h"
#include "game/base/HubInterfaces.h"
#include "game/base/HubLaunches.h"
#include "game/base/HubRun.h"
#include "game/base/HubTutorial.h"

namespace game {

class ABTestController;
class AchievementController;
class AdRewardsController;
class Advertising;
class AppController;
class AttacherManager;
class AutoMerging;
class BackKey;
class ArtSettings;
class AudioController;
class BoonController;
class BulletManager;
class CardController;
class CheckForGDPR;
class EffectsController;
class Economy;
class EnemyController;
class GameBehaviour;
class GameController;
class GameSettings;
class GetBuildInfo;
class GlobalMoneyController;
class GotoScene;
class HapticController;
class IAdController;
class ICurrencyBalances;
class IScreenHub;
class ISaveController;
class InGameMenu;
class InfoScript;
class InteractionBlocker;
class LevelManagerScript;
class LocalizationChange;
class MediumCurrencyController;
class NotificationController;
class OfferController;
class PlayerController;
class PremiumCurrencyController;
class Purchaser;
class QuorbleModule;
class RateUsController;
class RemoteController;
class ReimbursementController;
class StageCamera;
class StageController;
class StageScript;
class TournamentController;
class TowerController;
class TowerDragging;
class TowerStateController;
class TutorialController;
class TutorialGates;
class UIController;
class WorldMapSetup;
enum class CardID;
enum class TutorialStage;

struct HubSaver;

// The part of the battle's hub that any game would have: the run state, the two stores, the clock, the
// launch counters and the queue of next-frame calls. It also holds the scene's controllers by reference: a
// component reaches those that its class declares (HUB_PARTS, HubReach.h), with this header and those of
// the controllers it uses, and nothing else of the hub.
class BaseGameController : public Component {
public:
    // The state of one run. It is never saved.
    struct GameState {
        bool isPaused = false;
        bool isGameOver = false;
        bool isCalculationsDirty = false;
        bool isStashDirty = false;
        bool isRouletteDirty = false;
        // Tower cards upgraded in the collection, still to be shown on the placed towers.
        std::vector<CardID> gachaUpgradedTowers;
        // Seconds of play. It stands still under screens and tutorial steps.
        double gameTime = 0;
        CohortType cohort = CohortType::Control;
    };

    // Ahead of the controllers that register with the hub when they are created.
    int Order() const override { return -100; }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, abTestController, gameSettings, artSettings, uiController, gameCamera, levelManager, infoBox,
                        stageController, playerController, cardController, towerStateController, tutorialController,
                        globalMoneyController);
        FIELDS(d, onGameInit, onGameTime, onGameOver);
        OPERATIONS(d, PauseGame, UnpauseGame);
    }

    // Keys of the preferences.
    static constexpr std::string_view SAVE_CountRV = "Count_RV";
    static constexpr std::string_view SAVE_CountFS = "Count_FS";

    // Physics layers.
    static constexpr int layerTowers = 8;
    static constexpr int layerEnemies = 9;
    static constexpr int layerProjectiles = 10;
    static constexpr int layerPremium = 11;
    static constexpr int layerPickup = 13;

private:
    // The hub of the battle scene; empty on the world map. It is set when the hub is created, ahead of the
    // components that register with it from their own creation. Only the hub's own classes and the app ask for it;
    // the tools and the tests through HubControls.
    inline static Ref<GameController> gameController;
    // The same, as its controllers.
    static Ref<BaseGameController> Current();

    // The hub's own operations, which components reach as the part `run` and the hub's own classes directly.
    bool IsNotRunning() const { return !gameState || gameState->isGameOver || gameState->isPaused; }
    bool IsRunning() const { return !IsNotRunning(); }
    bool IsGameOver() const { return gameState && gameState->isGameOver; }
    bool IsPaused() const { return gameState && gameState->isPaused; }
    float GameTime() const { return gameState ? static_cast<float>(gameState->gameTime) : 0; }
    void SetGameTime(float seconds) { gameState.value().gameTime = seconds; }
    CohortType Cohort() const { return gameState ? gameState->cohort : CohortType::None; }
    bool IsCohort(std::initializer_list<CohortType> tests) const;

    void StartGame();
    void PauseGame();
    void UnpauseGame();
    void GameOver();
    void DelayedReset();
    // Has every controller write its record into the save.
    virtual void Save() = 0;
    // Writes the same, in less time: only the controllers whose record changed since they last wrote it are asked.
    virtual void SaveChanges() = 0;
    // Sets the device's reminders afresh from the state of play.
    virtual void RescheduleNotifications() = 0;

    // The listener is initialised on every restart.
    void AddRestartListener(GameBehaviour& listener);
    // Runs at the start of the next frame step. `method` is what the error line calls it, should it fail.
    void CallNextFrame(const char* method, Action<> action) { onNextFrame.emplace_back(method, std::move(action)); }

    // A lesson is running.
    bool IsTutorial() const;
    bool IsBetweenTutorial(TutorialStage first, TutorialStage last) const;
    bool IsInTutorial(std::initializer_list<TutorialStage> stages) const;
    void OnCohortChanged(CohortType cohort);

    // Two controllers as what the base's own classes need of them: the screen hub for a screen, the
    // balances for a page header. Each throws while its controller is missing.
    IScreenHub& ScreenHub() const;
    ICurrencyBalances& Balances() const;

    // The hub's own operations that components call.
    virtual void OpenWorldMap() = 0;
    // A screen, a pause, a video or the end of a round holds the battle.
    virtual bool GameOnHold() const = 0;
    virtual bool GameOnHoldOrTutorial() const = 0;
    // Whether a screen, the menu or a question lies over the object: a lesson pointing there keeps out of sight.
    virtual bool IsCoveredByOverlay(const Object& object) const = 0;

    // Card upgrades made in the collection, which reach the field when it closes.
    void SetCalculationsDirty(bool dirty) { gameState.value().isCalculationsDirty = dirty; }
    void SetStashDirty(bool dirty) { gameState.value().isStashDirty = dirty; }
    void SetRouletteDirty(bool dirty) { gameState.value().isRouletteDirty = dirty; }
    bool IsStashDirty() const { return gameState.value().isStashDirty; }
    bool IsRouletteDirty() const { return gameState.value().isRouletteDirty; }
    void AddGachaUpgradedTower(CardID cardID);
    void ClearGachaUpgradedTowers() { gameState.value().gachaUpgradedTowers.clear(); }
    std::vector<CardID> GachaUpgradedTowers() const { return gameState.value().gachaUpgradedTowers; }
    void OpenInfoBox() { isInfoView = true; }
    void CloseInfoBox() { isInfoView = false; }
    bool IsInfoView() const { return isInfoView; }
    // False while the notifications' question is asked, which no lesson's pointer may cover.
    bool MayShowTutorial() const { return IsCanShowTuto; }
    // The developer's speed setting. Nothing in the battle follows it.
    void StartHaxTime() { haxTime = 1; }
    void DoubleHaxTime() { haxTime = 2; }
    void StopHaxtime() { haxTime = -1; }
    float HaxTime() const { return haxTime; }

    // The parts. A component reaches those that its class declares (HUB_PARTS), through the door (HubDoor), and
    // the hub and its own classes all of them; nothing else reaches a part of a hub that it holds, makes or derives.
    Ref<ABTestController> abTestController;
    Ref<GameSettings> gameSettings;
    Ref<ArtSettings> artSettings;
    Ref<UIController> uiController;
    Ref<StageCamera> gameCamera;
    Ref<LevelManagerScript> levelManager;
    Ref<InfoScript> infoBox;
    Ref<StageController> stageController;
    Ref<PlayerController> playerController;
    Ref<CardController> cardController;
    Ref<TowerStateController> towerStateController;
    Ref<TutorialController> tutorialController;
    Ref<GlobalMoneyController> globalMoneyController;
    Ref<RateUsController> rateUsController;
    Ref<QuorbleModule> inputModule;
    Ref<MediumCurrencyController> mediumCurrency;
    Ref<PremiumCurrencyController> premium;
    Ref<WorldMapSetup> worldSetup;
    Ref<AchievementController> achievements;
    Ref<EffectsController> effects;
    Ref<NotificationController> notifications;
    Ref<CheckForGDPR> checkForGDPR;
    Ref<Camera> mainCamera;
    Ref<LocalizationChange> localizationChange;
    Ref<OfferController> offerController;
    Ref<TournamentController> tournament;
    Ref<BoonController> boonController;
    Ref<GetBuildInfo> buildInfo;
    Ref<ReimbursementController> reimbursement;
    Ref<GotoScene> goToScene;
    // These two, like the rate-us controller, are components of the scene of their own, which the hub takes in
    // when it is created.
    Ref<AdRewardsController> adRewards;
    Ref<HapticController> hapticController;

    Ref<StageScript> stageActive;
    Ref<InGameMenu> inGameMenu;
    // The battle loop's pools, which the level manager owns: the hub hands them on so that the battle's
    // components reach them directly.
    Ref<TowerController> towers;
    Ref<EnemyController> enemies;
    Ref<BulletManager> bullets;
    Ref<AttacherManager> attachers;
    // Owned by the hub, which hosts them for their areas.
    Ref<InteractionBlocker> interactionBlocker;
    Ref<TowerDragging> towerDragging;
    Ref<AutoMerging> autoMerging;
    Ref<BackKey> backKey;

    // Money, gems and offline earnings; videos and boosts. The hub owns both.
    Ref<Economy> economy;
    Ref<Advertising> ads;
    // The run, the clock and the hub's own operations.
    HubRun run{*this};
    HubLaunches launches{ServiceKey{}};
    HubInterfaces interfaces{*this};
    HubTutorial tutorial{*this};

    // Empty until the hub has started.
    std::optional<GameState> gameState;
    // Nothing is saved before the start has completed, or while saving is blocked.
    bool initialized = false;
    bool blockSavegame = false;

    // The merge hint and the tower pick-up hint.
    bool didShowMergeInfo = false;
    float timeLeftBeforePushingMergeInfo = 0;
    bool didShowTowerPickupInfo = false;
    bool IsCanShowTuto = true;

    // Raised at the end of every restart.
    Event<> onGameInit;
    FloatEvent onGameTime;
    FloatEvent onGameOver;

    // The application's services, each a part that a component declares like the others (AppServices.h).
    GameClock clock{ServiceKey{}};
    GameStore prefs{ServiceKey{}, GameStore::Kind::Preferences};
    GameStore save{ServiceKey{}, GameStore::Kind::SaveGame};
    SoundService audio{ServiceKey{}};
    AdService adService{ServiceKey{}};
    PurchaseService purchases{ServiceKey{}};
    NetworkService network{ServiceKey{}};
    RemoteService remote{ServiceKey{}};
    AppService app{ServiceKey{}};

    // The launch counters, which the hub keeps; others read them through the part `launches`.
    static int RunsPlayed();
    static void SetRunsPlayed(int runs);
    static void AddOnePlay();
    static void ResetRuns() { SetRunsPlayed(0); }
    static int GameCount();
    static int LaunchCount();
    static bool IsFirstRun() { return LaunchCount() < 2; }
    // The version first seen on this device; the first call records it.
    static std::string FirstVersion();
    static void SaveLatestVersion(ISaveController& preferences);
    static void SaveLatestVersion() { SaveLatestVersion(preferences()); }
    static bool HasLatestSaveGame();

    // The same services for the hub's own code, which needs them before any part is handed out.
    static const Ref<game::AppController>& AppController();
    static ISaveController& preferences();
    static ISaveController& saveGame();
    // UTC, from the clock that the player cannot set.
    static DateTime CurrentTime();
    static Ref<RemoteController> RemoteSettings();
    static AudioController& audioController();
    static IAdController& adController();
    static Ref<Purchaser> purchaserIAP();
    static bool HasInternet();
    // Notifications go by the device's own clock, as the device is what shows them.
    static DateTime NotificationTimeNow();

    static constexpr std::string_view SAVE_LaunchCount = "LaunchCount";
    static constexpr std::string_view SAVE_LatestAppVersion = "LatestAppVersion";

    // Keeps a player who comes from a version without the launch count from being taken for a new one.
    static void TrackFirstLaunch();
    void HandleDelayedCalls();
    void ResetPlugins(GameController& hub);

    bool isInfoView = false;
    float haxTime = 1;

    // The hub itself, and the one door to the parts, which HUB_PARTS opens for a class's declared parts.
    friend class GameController;
    friend class HubDoor;
    // The parts that stand for the services, and the hub's own classes that reach them outside a component.
    friend class GameBehaviour;
    friend class SaveWriter;
    friend class GameClock;
    friend class GameStore;
    friend class SoundService;
    friend class AdService;
    friend class PurchaseService;
    friend class NetworkService;
    friend class RemoteService;
    friend class AppService;
    friend class HubLaunches;
    // The hub's own parts and classes, which reach the parts that they stand for or act on.
    friend class HubRun;
    friend class HubInterfaces;
    friend class HubTutorial;
    friend class AppController;
    friend class GameTimer;
    friend class VideoSettingsScript;
    friend struct HubControls;
    friend std::span<const HubSaver> HubSavers();

    std::vector<Ref<GameBehaviour>> additionalInitializers;
    std::vector<std::pair<const char*, Action<>>> onNextFrame;
};

}  // namespace game
