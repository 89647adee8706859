/*
 * Stands between the rest of the battle and the HUD's panels, so that callers need only this one
 * object. Most methods pass the call straight to the panel, or to a part of it, that does the
 * work. Initialising hands this menu to the panels, and only the announcement of a reached goal
 * has timing of its own.
 */
#include "game/ui/hud/InGameMenu.h"

#include "game/battle/stage/display/GoalUI.h"
#include "game/battle/stage/display/WaveUIController.h"
#include "game/cards/screens/CollectionButtonUIController.h"
#include "game/economy/boosts/BonusUIController.h"
#include "game/economy/offers/StarterPackButton.h"
#include "game/hub/ArtSettings.h"
#include "game/hub/UIController.h"
#include "game/hub/developer/DebugMenu.h"
#include "game/ui/hud/BottomGUIController.h"
#include "game/ui/hud/FoldOutMenuUIController.h"
#include "game/ui/hud/TopUI.h"
#include "game/ui/hud/UI_BossFX.h"
#include "game/ui/hud/UI_Overlay.h"
#include "game/ui/screens/InfoPagesScript.h"
#include "game/ui/screens/InfoScript.h"
#include "game/world/WorldMapButton.h"
#include "game/world/WorldMapSetup.h"

namespace game {

REGISTER(InGameMenu);
REGISTER(UI_Overlay);

void InGameMenu::OnInitialize() {
    // The list is typed by the common base so that one loop can initialise different panels, in
    // the order written. The info, infoPages and overlay members are not initialised here.
    for (GameBehaviour* panel : std::initializer_list<GameBehaviour*>{bonusUI, waveUI, bottomGUI, debugMenu,
                                                                      foldOutMenu, starterPackButton, topUI})
        panel->Initialize(*this);
    // Comes after the button's own Initialize, so that it starts hidden whatever that call did.
    starterPackButton->Hide();
    bossFX->Initialize(*this);
}

void InGameMenu::OnCollectionOpened() {
    bottomGUI->collectionButton->UnMarkNewCard();
}

void InGameMenu::PauseGame() {
    controllers->uiController->PauseGame();
}

void InGameMenu::RestartGame() {
    controllers->uiController->RestartGame();
}

void InGameMenu::ReachedGoal() {
    // Returns at once while the announcement goes on as a task, so the goal page is not up yet
    // when the caller continues.
    StartTask(AnnounceGoal());
}

Task InGameMenu::AnnounceGoal() {
    co_await Seconds{controllers->artSettings->delayWaveOnRoundChange};
    info->PushGoalCompleted();
    // The save is read only after the wait, so a stage unlocked during the wait is noticed too.
    if (controllers->worldSetup->HasNewlyUnlockedStage(*controllers->save)) topUI->worldMapButton->ShowNewlyUnlocked();
}

bool InGameMenu::IsFoldOutOpened() const {
    // BackKey asks this so that a press meant to close the menu does not bring up the quit prompt.
    return foldOutMenu->IsVisible();
}

void InGameMenu::UpdateFightBossButtonVisibility() {
    topUI->UpdateFightBossButtonVisibility();
}

void InGameMenu::TriggerBossChestAppear() {
    topUI->TriggerBossChestAppear();
}

Task InGameMenu::PlayEventUnlockedParticlesSequence() {
    // Returns the goal display's own task, which lets the caller wait for the particles to finish.
    return topUI->goalUI->PlayEventUnlockedParticlesSequence();
}

void InGameMenu::UpdateBoostIndicators() {
    bonusUI->UpdateBoostIndicators();
}

bool InGameMenu::IsTowerSpeedBonusShown() const {
    return bonusUI->bonusTowerSpeed->IsVisible();
}

bool InGameMenu::AreIndicatorsVisible() const {
    return waveUI->AreIndicatorsVisible();
}

void InGameMenu::OnBossStage() {
    bossFX->OnBossStage();
}

void InGameMenu::OnBossDefeated() {
    bossFX->OnBossDefeated();
}

void InGameMenu::OnPlayerLost() {
    bossFX->OnPlayerLost();
}

Ref<Object> InGameMenu::CurrencyParticlesTarget() const {
    return bottomGUI->currencyParticlesTarget;
}

void InGameMenu::EnableCardCollection() {
    // Can be called repeatedly, since the bar returns early once the collection is unlocked.
    bottomGUI->EnableCardCollection();
}

void InGameMenu::ShowTutorialMergeInfo(bool shown) {
    tutorialMergeInfo->SetActive(shown);
}

void InGameMenu::ShowTutorialBuyInfo(bool shown) {
    tutorialBuyInfo->SetActive(shown);
}

void InGameMenu::ShowWorldMapFocus(bool shown) {
    topUI->worldMapButton->ShowTutorialFocus(shown);
}

}  // namespace game
