#include "game/base/BaseGameController.h"

#include "game/base/DevLog.h"
#include "game/base/persistence/ISaveController.h"
#include "game/cards/collection/CardController.h"
#include "game/economy/Economy.h"
#include "game/hub/GameController.h"
#include "game/hub/UIController.h"
#include "game/hub/app/AppController.h"
#include "game/services/analytics/Analytics.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/screens/InfoScript.h"
#include "platform/Services.h"

namespace game {

namespace {

constexpr std::string_view kRuns = "Runs";
constexpr std::string_view kGameCount = "GameCount";
constexpr std::string_view kFirstTimeAppVersion = "FirstTimeAppVersion";

const std::string& RunningVersion() {
    return platform::Get().app.version;
}

}  // namespace

const Ref<AppController>& BaseGameController::AppController() {
    return BaseAppController::Instance();
}

ISaveController& BaseGameController::preferences() {
    return *AppController()->preferences;
}

ISaveController& BaseGameController::saveGame() {
    return *AppController()->saveGame;
}

DateTime BaseGameController::CurrentTime() {
    return platform::Get().clock.UtcNow();
}

int BaseGameController::RunsPlayed() {
    return preferences().GetInt(kRuns);
}

void BaseGameController::SetRunsPlayed(int runs) {
    preferences().SetInt(kRuns, runs);
}

void BaseGameController::AddOnePlay() {
    preferences().IncrementCounter(kRuns);
}

int BaseGameController::GameCount() {
    return preferences().GetInt(kGameCount);
}

int BaseGameController::LaunchCount() {
    return preferences().GetInt(kLaunchCount);
}

void BaseGameController::TrackFirstLaunch() {
    ISaveController& store = preferences();
    if (!store.HasKey(kLaunchCount) && (store.HasKey(kRuns) || store.HasKey("PlayerLevel")))
        store.SetInt(kLaunchCount, 1);
}

std::string BaseGameController::FirstVersion() {
    if (!preferences().HasKey(kFirstTimeAppVersion)) preferences().SetString(kFirstTimeAppVersion, RunningVersion());
    return preferences().GetString(kFirstTimeAppVersion);
}

void BaseGameController::SaveLatestVersion() {
    preferences().SetString(kLatestAppVersion, RunningVersion());
}

bool BaseGameController::HasLatestSaveGame() {
    if (!preferences().HasKey(kFirstTimeAppVersion)) return FirstVersion() == RunningVersion();
    if (preferences().HasKey(kLatestAppVersion)) return preferences().GetString(kLatestAppVersion) == RunningVersion();
    SaveLatestVersion();
    return false;
}

bool BaseGameController::IsCohort(std::initializer_list<CohortType> tests) const {
    return std::find(tests.begin(), tests.end(), Cohort()) != tests.end();
}

void BaseGameController::StartGame() {
    UnpauseGame();
    gameState.value().isGameOver = false;
    preferences().IncrementCounter(kGameCount);
}

void BaseGameController::PauseGame() {
    if (gameState) gameState->isPaused = true;
    DevLog::LogForced(this, "game paused");
}

void BaseGameController::UnpauseGame() {
    if (gameState) gameState->isPaused = false;
    DevLog::LogForced(this, "game unpaused");
}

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
    for (const Ref<GameBehaviour>& listener : std::vector(additionalInitializers))
        if (listener) listener->Initialize(hub);
}

void BaseGameController::HandleDelayedCalls() {
    // A call may queue another, which runs in this same pass.
    for (std::size_t i = 0; i < onNextFrame.size(); ++i) {
        const auto [method, call] = onNextFrame[i];
        try {
            call();
        } catch (const std::exception& error) {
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
    if (std::find(upgraded.begin(), upgraded.end(), cardID) == upgraded.end()) upgraded.push_back(cardID);
}

IScreenHub& BaseGameController::ScreenHub() const {
    return *infoBox;
}

ICurrencyBalances& BaseGameController::Balances() const {
    return *economy;
}

ICardCollection& BaseGameController::CardCollection() const {
    return *cardController;
}

Ref<BaseGameController> BaseGameController::Current() {
    return gameController;
}

}  // namespace game
