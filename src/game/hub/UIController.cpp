/*
 * Starts the battle once the in-game menu is set up, then pairs each pause, resume or restart with
 * showing or hiding that menu. Game over leads to the same RestartGame, after a delay. The rest
 * reaches the HUD's parts through inGameMenu and plays the effect for gained currency.
 */
#include "game/hub/UIController.h"

#include "game/base/ui/UI_TargetedParticles.h"
#include "game/battle/stage/display/GoalUI.h"
#include "game/cards/screens/CollectionButtonUIController.h"
#include "game/economy/shop/UI_ShopButton.h"
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"
#include "game/hub/HubControls.h"
#include "game/tutorial/overlay/UI_Tutorial.h"
#include "game/ui/hud/BottomGUIController.h"
#include "game/ui/hud/InGameMenu.h"
#include "game/ui/hud/TopUI.h"
#include "game/ui/widgets/particles/UI_Particles.h"

namespace game {

REGISTER(UIController);

void UIController::OnInitialize() {
    inGameMenu->Initialize(*HubControls::Current());
    controllers->run.StartGame();
}

BonusUIController& UIController::bonusUI() const {
    return *inGameMenu->bonusUI;
}

void UIController::PauseGame() {
    // Once the game is over, a pause does nothing: the HUD is left as it is while the delayed
    // restart is due.
    if (controllers->run.IsGameOver()) return;
    controllers->run.PauseGame();
    HideInGameMenu();
}

void UIController::ResumeGame() {
    ShowInGameMenu();
    controllers->run.UnpauseGame();
}

void UIController::RestartGame() {
    ShowInGameMenu();
    HubControls::Current()->Restart(true);
}

void UIController::GameOver() {
    CallAfter(controllers->gameSettings->resetDelay, &UIController::RestartGame);
}

void UIController::ShowInGameMenu() {
    inGameMenu->Show();
}

void UIController::HideInGameMenu() {
    inGameMenu->Hide();
}

void UIController::NewTowerUnlocked() {
    inGameMenu->bottomGUI->collectionButton->MarkNewCard();
}

void UIController::ShowMediumCurrencyGained(int amount, int particles) const {
    const BottomGUIController& bottomBar = *inGameMenu->bottomGUI;
    // The two numbers are independent: with amount 50 and particles 8, the effect is given 8 and
    // the shop button 50.
    screenParticles->mediumCurrency->PlayOverTime(inGameMenu->topUI->goalUI->Position(),
                                                  bottomBar.currencyParticlesTarget, static_cast<float>(particles));
    bottomBar.shopButton->ShowDelayedBrushesAdded(amount);
}

}  // namespace game
