/*
 * Gives callers one place to ask the hub, which passes most calls on to the controller concerned.
 * The rest join several parts: forcing a wave, matching unlocked towers with their cards, or
 * working off what a collection change left to do. IsHeld gathers the reasons for which play
 * stands still, and both on-hold checks rest on it. Some queries allow for parts that are absent;
 * the other calls need a hub that is set up.
 */
#include "game/base/persistence/ISaveController.h"
#include "game/base/ui/InfoPopup.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/TowerController.h"
#include "game/battle/towers/TowerStateController.h"
#include "game/battle/towers/spots/TowerLocationScript.h"
#include "game/battle/towers/spots/TowerSpotController.h"
#include "game/battle/towers/stats/TowerSetup.h"
#include "game/cards/collection/CardController.h"
#include "game/economy/shop/UI_Shop.h"
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"
#include "game/hub/app/AppController.h"
#include "game/services/ads/Advertising.h"
#include "game/services/device/CheckForGDPR.h"
#include "game/services/device/HapticController.h"
#include "game/services/device/InternetCheckScript.h"
#include "game/services/rating/RateUsController.h"
#include "game/tutorial/TutorialController.h"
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

// Any stored value but zero counts as shown. The flag is flushed at once instead of waiting for
// the next save, so that a kill in between does not bring the page up again.
void ShowFollowUsPageOnce(ISaveController& preferences) {
    constexpr std::string_view kShown = "Vaskel_Follow_Showed";
    if (preferences.GetInt(kShown) != 0) return;
    platform::Get().pages.OpenFollowUsPage();
    preferences.SetInt(kShown, 1);
    preferences.Save();
}

}  // namespace

// Event stages are numbered by the tournaments played before them, so the first shows as 1. Other
// stages take their place in the world's order plus one: order ID 4 shows as 5.
void GameController::UpdateStageID() {
    WorldMapButton& button = *inGameMenu->topUI->worldMapButton;
    if (stageActive->IsEventStage())
        button.SetEventLevel(static_cast<int>(playerController->TournamentsPlayed() + 1));
    else
        button.SetLevel(worldSetup->GetOrderIDByStage(stageActive->StageName()) + 1);
}

void GameController::UpdateRouletteLevel() {
    stageActive->UpdateUI_RouletteLevel();
}

int GameController::LevelRoulette() const {
    return stageActive->LevelRoulette();
}

int GameController::invasionCurrent() const {
    return stageActive->Invasion();
}

// Goes by the stage that the player's record names, not by the active stage.
int GameController::CurrentNormalStageNumber() const {
    return StageScript::GetStageNumber(playerController->CurrentStage());
}

void GameController::RestartInvasion() {
    stageActive->RestartInvasion();
    inGameMenu->topUI->UpdateWaveGroupsActiveness();
}

void GameController::ForceWave() {
    constexpr int kFollowUsWave = 15;
    // Read before ClearWave, so that it speaks of the wave being cleared; the wave number compared
    // further down is read after it.
    const bool wasBossWave = stageActive->IsBossWave();
    stageActive->ClearWave();
    rateUsController->HandleRateUs();
    if (!stageActive->IsEventStage() && stageActive->StageNumber() == 1 && stageActive->Wave() == kFollowUsWave)
        ShowFollowUsPageOnce(preferences());
    if (!wasBossWave) inGameMenu->topUI->UpdateWaveGroupsActiveness();
    levelManager->PrepareNewWave();
}

void GameController::UnlockFirstTower() {
    if (towerStateController->towerStates.empty()) return Log::Info("ISSUE");
    towerStateController->SetFirstUnlocked(true);
}

// Without any tower states the answer is false, and front() is not reached, which an empty vector
// does not allow.
bool GameController::DidUnlockFirstTower() const {
    return !towerStateController->towerStates.empty() && towerStateController->towerStates.front().isUnlocked;
}

// The result follows the order of the tower states, not of the cards: with A and C unlocked and
// cards listed as C, B, A, it gives A, then C. An unlocked type without an available card adds
// nothing. The setups are shared with the card controller, not copied.
std::vector<std::shared_ptr<TowerSetup>> GameController::GetUnlockedTowers() const {
    std::vector<std::shared_ptr<TowerSetup>> unlocked;
    for (const auto& state : towerStateController->towerStates)
        for (const std::shared_ptr<TowerSetup>& card : cardController->availableTowerCards)
            if (state.isUnlocked && card->type == state.type) unlocked.push_back(card);
    return unlocked;
}

// Refers to the stage's own list, so it shows later changes and must not be kept beyond the life
// of those spots.
const std::vector<Ref<TowerLocationScript>>& GameController::GetUnlockedTowerSpots() const {
    return stageActive->spots->unlockedSpotsAll;
}

// Filters a copy, which leaves the stage's list of spots whole.
std::vector<Ref<TowerLocationScript>> GameController::GetPremiumSpots() const {
    std::vector<Ref<TowerLocationScript>> spots = stageActive->spots->spotsTowerAll;
    std::erase_if(spots, [](const Ref<TowerLocationScript>& spot) { return !spot->isPremium; });
    return spots;
}

std::vector<Ref<TowerLocationScript>> GameController::GetAvailableStashSpots() const {
    return stageActive->spots->GetAvailableStashSpots();
}

void GameController::SaveTowerSetup() {
    stageActive->SaveTowerSetup();
}

void GameController::ResetMergeInfoTimer() {
    timeLeftBeforePushingMergeInfo = gameSettings->timerMergeInfo;
}

// The preference is set but not flushed here; it goes out with a later flush of the preferences.
void GameController::ShownMergeInfo() {
    didShowMergeInfo = true;
    preferences().SetBool(kShownMergeInfo, true);
}

void GameController::HandleCollectionUpdates() {
    // The game state must exist by now, as value() throws on an empty one.
    GameState& state = gameState.value();
    // Each flag is cleared before its handler runs, so a change that the handler itself marks is
    // kept for the next call.
    if (std::exchange(state.isStashDirty, false)) stageActive->HandleStashLevelUnlocks(false);
    if (std::exchange(state.isRouletteDirty, false)) stageActive->HandleRouletteLevel(RouletteUpgradeSource::Normal);
    cardController->Save();
    towers->UpdateTowerTypes();
    // The list is emptied before the stage receives it, so no upgrade is handled twice and those
    // added meanwhile start a new list.
    if (!state.gachaUpgradedTowers.empty())
        stageActive->HandleGachaUpgrading(std::exchange(state.gachaUpgradedTowers, {}));
}

void GameController::ClaimUnlockedResults() {
    tutorialController->HandleUnlockedTutorials();
}

bool GameController::HasLootboxToOpen() const {
    return playerController->HasLootboxToOpen();
}

// Every tower, bullet and attacher asks this each frame, and the answer can change between two of them, so it is
// worked out each time: from flags read in place, without a call on the way.
inline bool GameController::IsHeld() const {
    // The menu and the stage may be absent and then hold nothing up. The application controller is
    // not tested, so it must exist whenever the checks before it are all false.
    return isInfoView || IsPaused() || ads->IsWaitingForRequestedAd() ||
           BaseAppController::Instance()->adController->IsWaitingForAd() ||
           (inGameMenu && inGameMenu->foldOutMenu->IsVisible()) || (stageActive && stageActive->IsCompletingRound());
}

bool GameController::GameOnHold() const {
    return IsHeld();
}

bool GameController::GameOnHoldOrTutorial() const {
    return IsHeld() || tutorialController->IsTutorial();
}

// The fold-out menu and the GDPR question cover everything. Otherwise only the popup on top
// counts: with B opened over A, a button in A is covered and one in B is not. Without a popup
// nothing is covered.
bool GameController::IsCoveredByOverlay(const Object& object) const {
    if (IsFoldOutOpened() || (checkForGDPR && checkForGDPR->IsAsking())) return true;
    const Ref<InfoPopup> top = infoBox ? infoBox->infoStack : nullptr;
    return top && object.GetComponentInParent<InfoPopup>() != top;
}

bool GameController::IsFoldOutOpened() const {
    return inGameMenu && inGameMenu->foldOutMenu->IsVisible();
}

// Needs a stage, and its delay must have run down to zero or below.
bool GameController::CanPushInfo() const {
    return stageActive && stageActive->delayInfo <= 0;
}

TutorialStage GameController::CurrentTutorial() const {
    return tutorialController->CurrentTutorial();
}

bool GameController::HasHapticFeedback() const {
    return hapticController && hapticController->IsSupported();
}

// Does not test for a missing controller, as HasHapticFeedback does; ask that first where there
// may be none.
void GameController::HapticFeedback(game::HapticFeedback setting) {
    hapticController->Feedback(setting);
}

void GameController::HapticToggled(bool state) {
    hapticController->SetHapticEnabled(state);
}

// This and the three accessors after it reach parts that belong to the application, so its
// controller has to exist before they are called.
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

// Without an application controller there is nothing to ask, and the game counts as online.
bool BaseGameController::HasInternet() {
    return !BaseAppController::HasInstance() || AppController()->internetCheck->HasInternet();
}

}  // namespace game
