/*
 * Gives the rest of the game its shared base: static access to the app's stores and services,
 * launch and version records, the state of the current run, and calls put off to the next frame.
 * The static getters go through the AppController instance, so apart from HasInternet and the two
 * clock readings they need a running app. Counters and versions live in preferences and outlast a
 * run, while pause, game over and the upgraded towers sit in gameState.
 */
#include "game/base/BaseGameController.h"

#include "game/base/DevLog.h"
#include "game/base/persistence/ISaveController.h"
#include "game/base/ui/InfoPopup.h"
#include "game/battle/stage/FirstStageScript.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/TowerController.h"
#include "game/battle/towers/TowerStateController.h"
#include "game/battle/towers/spots/TowerLocationScript.h"
#include "game/battle/towers/spots/TowerSpotController.h"
#include "game/battle/towers/stats/TowerSetup.h"
#include "game/cards/chests/LootboxDefinition.h"
#include "game/cards/collection/CardController.h"
#include "game/economy/Economy.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/economy/offers/OfferController.h"
#include "game/economy/shop/UI_Shop.h"
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"
#include "game/hub/UIController.h"
#include "game/hub/app/AppController.h"
#include "game/services/ads/Advertising.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/device/CheckForGDPR.h"
#include "game/services/device/HapticController.h"
#include "game/services/device/InternetCheckScript.h"
#include "game/services/notifications/NotificationController.h"
#include "game/services/notifications/NotificationData.h"
#include "game/services/rating/RateUsController.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialStage.h"
#include "game/ui/hud/FoldOutMenuUIController.h"
#include "game/ui/hud/InGameMenu.h"
#include "game/ui/hud/TopUI.h"
#include "game/ui/screens/InfoScript.h"
#include "game/world/PlayerController.h"
#include "game/world/WorldMapButton.h"
#include "game/world/WorldMapSetup.h"
#include "platform/Services.h"

namespace game {

namespace {

// These names are the keys under which values are already stored on players' devices. Renaming one
// makes the old value look absent.
constexpr std::string_view SAVE_Runs = "Runs";
constexpr std::string_view SAVE_GameCount = "GameCount";
constexpr std::string_view SAVE_FirstTimeAppVersion = "FirstTimeAppVersion";

const std::string& RunningVersion() {
    return platform::Get().app.version;
}

}  // namespace

const Ref<AppController>& BaseGameController::AppController() {
    return BaseAppController::Instance();
}

// Returned by reference, so the app and its store must both exist; the same goes for saveGame.
ISaveController& BaseGameController::preferences() {
    return *AppController()->preferences;
}

ISaveController& BaseGameController::saveGame() {
    return *AppController()->saveGame;
}

// UTC, unlike NotificationTimeNow, which is the device's local time. Comparing the two would be
// off by the time zone.
DateTime BaseGameController::CurrentTime() {
    return platform::Get().clock.UtcNow();
}

int BaseGameController::RunsPlayed() {
    return preferences().GetInt(SAVE_Runs);
}

void BaseGameController::SetRunsPlayed(int runs) {
    preferences().SetInt(SAVE_Runs, runs);
}

void BaseGameController::AddOnePlay() {
    preferences().IncrementCounter(SAVE_Runs);
}

int BaseGameController::GameCount() {
    return preferences().GetInt(SAVE_GameCount);
}

int BaseGameController::LaunchCount() {
    return preferences().GetInt(SAVE_LaunchCount);
}

// A store with runs or an old player level but no launch count belongs to someone who has played
// before, so it is given one launch. This has to run before anything else writes the launch count,
// because an existing key makes it do nothing.
void BaseGameController::TrackFirstLaunch() {
    ISaveController& store = preferences();
    if (!store.HasKey(SAVE_LaunchCount) &&
        (store.HasKey(SAVE_Runs) || store.HasKey(FirstStageScript::SAVE_OldPlayerLevel)))
        store.SetInt(SAVE_LaunchCount, 1);
}

// Not a plain getter: the first call stores the running version, and later calls return that
// stored value even after an update.
std::string BaseGameController::FirstVersion() {
    if (!preferences().HasKey(SAVE_FirstTimeAppVersion))
        preferences().SetString(SAVE_FirstTimeAppVersion, RunningVersion());
    return preferences().GetString(SAVE_FirstTimeAppVersion);
}

void BaseGameController::SaveLatestVersion(ISaveController& preferences) {
    preferences.SetString(SAVE_LatestAppVersion, RunningVersion());
}

bool BaseGameController::HasLatestSaveGame() {
    // With no first version stored, FirstVersion writes the running one and the comparison holds,
    // so a fresh install counts as current. An earlier call to FirstVersion creates the key and
    // sends this on to the checks below.
    if (!preferences().HasKey(SAVE_FirstTimeAppVersion)) return FirstVersion() == RunningVersion();
    if (preferences().HasKey(SAVE_LatestAppVersion))
        return preferences().GetString(SAVE_LatestAppVersion) == RunningVersion();
    // A first version without a latest one: the running version is recorded and the save is
    // reported as not current.
    SaveLatestVersion();
    return false;
}

bool BaseGameController::IsCohort(std::initializer_list<CohortType> tests) const {
    return std::find(tests.begin(), tests.end(), Cohort()) != tests.end();
}

void BaseGameController::StartGame() {
    UnpauseGame();
    // Unlike the pause calls, which skip a missing run state, value() insists on one, so the state
    // must be created before StartGame.
    gameState.value().isGameOver = false;
    preferences().IncrementCounter(SAVE_GameCount);
}

void BaseGameController::PauseGame() {
    if (gameState) gameState->isPaused = true;
    DevLog::LogForced(this, "game paused");
}

void BaseGameController::UnpauseGame() {
    if (gameState) gameState->isPaused = false;
    DevLog::LogForced(this, "game unpaused");
}

// Only the first call in a run has an effect. Listeners are told before the flag is set, so they
// still see isGameOver as false.
void BaseGameController::GameOver() {
    if (IsGameOver()) return;
    onGameOver.Invoke(GameTime());
    gameState.value().isGameOver = true;
}

void BaseGameController::DelayedReset() {
    uiController->Initialize(*gameController);
}

void BaseGameController::AddRestartListener(GameBehaviour& listener) {
    additionalInitializers.emplace_back(&listener);
}

void BaseGameController::ResetPlugins(GameController& hub) {
    // Walks a copy, because a listener's Initialize may add another listener and reallocate the
    // list. One added that way waits for the next reset. Entries whose reference is empty are
    // skipped.
    for (const Ref<GameBehaviour>& listener : std::vector(additionalInitializers))
        if (listener) listener->Initialize(hub);
}

void BaseGameController::HandleDelayedCalls() {
    // A call may queue another, which runs in this same pass.
    for (std::size_t i = 0; i < onNextFrame.size(); ++i) {
        // Taken by value: the call may grow onNextFrame, and a reference into it would then
        // dangle. The index loop survives that growth and also picks up the new entry, so a call
        // must not queue itself again without end.
        const auto [method, call] = onNextFrame[i];
        // A standard exception is logged and the loop goes on, so one failing call does not cost
        // the others their turn.
        try {
            call();
        } catch (const std::exception& error) {
            // The owner need not be a Component. The cast then gives null and the log says
            // "nothing".
            const auto* target = dynamic_cast<const Component*>(call.Owner());
            DevLog::LogError(this, "Could not execute a delayed call: {0} on {1}, due to: {2}", method,
                             target ? target->Name() : "nothing", error.what());
        }
    }
    onNextFrame.clear();
}

bool BaseGameController::IsTutorial() const {
    return tutorialController->IsTutorial();
}

bool BaseGameController::IsBetweenTutorial(TutorialStage first, TutorialStage last) const {
    return tutorialController->IsBetweenTutorial(first, last);
}

bool BaseGameController::IsInTutorial(std::initializer_list<TutorialStage> stages) const {
    return tutorialController->IsInTutorial(stages);
}

void BaseGameController::OnCohortChanged(CohortType cohort) {
    Analytics::LogCohort(cohort);
}

void BaseGameController::AddGachaUpgradedTower(CardID cardID) {
    std::vector<CardID>& upgraded = gameState.value().gachaUpgradedTowers;
    // Each card is kept once, in the order of its first upgrade.
    if (std::find(upgraded.begin(), upgraded.end(), cardID) == upgraded.end()) upgraded.push_back(cardID);
}

IScreenHub& BaseGameController::ScreenHub() const {
    return *infoBox;
}

ICurrencyBalances& BaseGameController::Balances() const {
    return *economy;
}

Ref<BaseGameController> BaseGameController::Current() {
    return gameController;
}

Ref<RemoteController> BaseGameController::RemoteSettings() {
    return AppController()->remoteSettings;
}

AudioController& BaseGameController::audioController() {
    return *AppController()->audioController;
}

IAdController& BaseGameController::adController() {
    return *AppController()->adController;
}

Ref<Purchaser> BaseGameController::purchaserIAP() {
    return AppController()->purchaser;
}

bool BaseGameController::HasInternet() {
    // Without an app there is nothing to ask, so the answer is that the game is online.
    return !BaseAppController::HasInstance() || AppController()->internetCheck->HasInternet();
}

DateTime BaseGameController::NotificationTimeNow() {
    return platform::Get().device.LocalNow();
}

}  // namespace game
