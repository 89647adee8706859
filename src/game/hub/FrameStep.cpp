/*
 * Drives one frame of the game in a fixed order. Delayed calls, the interaction blocker and the
 * wait for an ad run even while the game is not running. Next come the services, loot, input and
 * offers, and last the battle, which stands still while an info view is open.
 */
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/spots/TowerDragging.h"
#include "game/battle/towers/spots/TowerLocationScript.h"
#include "game/battle/towers/spots/TowerSpotController.h"
#include "game/cards/chests/LootboxOpeningScript.h"
#include "game/economy/Economy.h"
#include "game/economy/boosts/BonusUIController.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/economy/offers/OfferController.h"
#include "game/economy/offers/StarterPackButton.h"
#include "game/hub/GameController.h"
#include "game/hub/UIController.h"
#include "game/hub/app/AppController.h"
#include "game/services/ads/Advertising.h"
#include "game/services/ads/IAdController.h"
#include "game/services/analytics/Analytics.h"
#include "game/tutorial/InteractionBlocker.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/hud/BackKey.h"
#include "game/ui/hud/InGameMenu.h"
#include "game/ui/screens/InfoScript.h"
#include "game/world/PlayerController.h"
#include "game/world/tournament/TournamentController.h"

namespace game {

void GameController::OnUpdate() {
    HandleDelayedCalls();
    interactionBlocker->HandleUpdate();
    if (BaseAppController::HasInstance()) ads->UpdateWaitForAd();
    if (IsNotRunning()) return;

    UpdateWhileRunning();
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
    // Hidden after RecalcUnlocked on each running frame, so whatever that call does to the premium
    // spots, they end up hidden.
    for (const Ref<TowerLocationScript>& spot : stageActive->spots->spotsTowerPremium) spot->Hide();

    ads->Update(seconds);

    UpdateInput();
    // These two count every running frame, including tutorials and info views, so their totals run
    // ahead of gameState's gameTime.
    adController().HandleGameTime(seconds);
    Analytics::LogGameTime(seconds);
    offerController->HandleUpdate();
}

void GameController::UpdateLootUnboxing() {
    // A lootbox rolled now is saved before any of its cards can be seen, or leaving would be a free reroll.
    if (infoBox->lootboxOpen()->OpenWhenDue()) Save();
}

void GameController::UpdateInput() {
    backKey->HandleBackButton();
    towerDragging->HandlePress();
}

void GameController::UpdateBattle() {
    StarterPackButton& offerButton = *inGameMenu->starterPackButton;
    if (!offerButton.IsVisible() && offerController->IsOfferActive()) offerButton.ShowButton();

    // The run's clock stops during a tutorial and onGameTime is not raised, yet the level and
    // stage below still update.
    if (!tutorialController->IsTutorial()) {
        gameState->gameTime += Time::Delta();
        onGameTime.Invoke(GameTime());
    }
    levelManager->HandleUpdate();
    if (stageActive) stageActive->HandleUpdate();
}

}  // namespace game
