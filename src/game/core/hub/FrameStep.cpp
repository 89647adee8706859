/*
 * Advances the game by one frame in a fixed order. Delayed calls, the interaction blocker and the
 * wait for an ad go on even while the game is not running; timers, tutorial, input and offers need
 * it to run, and the battle also needs the info view to be closed.
 */
#include "game/GameController.h"
#include "game/services/analytics/Analytics.h"
#include "game/AppController.h"
#include "game/BonusUIController.h"
#include "game/IAdController.h"
#include "game/InGameMenu.h"
#include "game/InfoScript.h"
#include "game/InteractionBlocker.h"
#include "game/LevelManagerScript.h"
#include "game/OfferController.h"
#include "game/PlayerController.h"
#include "game/PremiumCurrencyController.h"
#include "game/StageScript.h"
#include "game/StarterPackButton.h"
#include "game/TournamentController.h"
#include "game/TowerLocationScript.h"
#include "game/TowerSpotController.h"
#include "game/TutorialController.h"
#include "game/UIController.h"

namespace game {

void GameController::OnUpdate() {
    HandleDelayedCalls();
    interactionBlocker->HandleUpdate();
    if (BaseAppController::HasInstance()) UpdateWaitForAd();
    if (IsNotRunning()) return;

    UpdateWhileRunning();
    // The flag is read after UpdateWhileRunning, so a view that a chest or a press opens there
    // holds the battle back in this same frame.
    if (!isInfoView) UpdateBattle();
}

void GameController::UpdateWhileRunning() {
    const float seconds = Time::Delta();
    lastTimeOnlineTimestamp = CurrentTime();
    tournament->HandleUpdate();
    stageActive->HandleTutorial();
    premium->HandleUpdate();
    UpdateLootUnboxing();

    stageActive->spots->RecalcUnlocked(false);
    // Hiding comes after RecalcUnlocked, so it overrides whatever the recalculation did to these
    // spots.
    for (const Ref<TowerLocationScript>& spot : stageActive->spots->spotsTowerPremium) spot->Hide();

    UpdateRV();
    delayInteractionRV -= seconds;
    // An expired timer is passed on as exactly 0, so a remainder such as -0.02 does not reach the
    // display from here.
    if (timerBonusMoney <= 0) uiController->bonusUI().UpdateMoneyBonusTimer(0);
    if (timerBonusTowerSpeed <= 0) uiController->bonusUI().UpdateTowerSpeedBonusTimer(0);

    UpdateInput();
    adController().HandleGameTime(seconds);
    Analytics::LogGameTime(seconds);
    offerController->HandleUpdate();
}

void GameController::UpdateLootUnboxing() {
    if (HasLootboxToOpen()) infoBox->PushLootboxOpen();
}

void GameController::UpdateInput() {
    HandleBackButton();
    HandlePress();
}

void GameController::UpdateBattle() {
    StarterPackButton& offerButton = *inGameMenu->starterPackButton;
    if (!offerButton.IsVisible() && offerController->IsOfferActive()) offerButton.ShowButton();

    // Time spent in the tutorial is not added to gameTime, and onGameTime stays silent meanwhile,
    // though the level and the stage below still advance.
    if (!tutorialController->IsTutorial()) {
        gameState->gameTime += Time::Delta();
        onGameTime.Invoke(GameTime());
    }
    levelManager->HandleUpdate();
    if (stageActive) stageActive->HandleUpdate();
}

}  // namespace game
