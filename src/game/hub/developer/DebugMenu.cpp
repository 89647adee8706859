/*
 * Passes the developer panel's buttons on to the hub's controllers, and opens the panel in
 * developer builds. Apart from the speed flag it keeps no state of the battle.
 */
#include "game/hub/developer/DebugMenu.h"

#include "game/hub/GameController.h"
#include "game/hub/HubControls.h"
#include "game/hub/UIController.h"
#include "game/hub/app/AppController.h"
#include "game/persistence/snapshots/UI_SaveSlots.h"
#include "game/services/device/HapticController.h"
#include "game/services/rating/RateUsController.h"
#include "game/ui/screens/InfoScript.h"
#include "game/world/tournament/TournamentController.h"
#include "platform/Services.h"

namespace game {

REGISTER(DebugMenu);

void DebugMenu::OnInitialize() {
    snapshots->SetSlots(controllers->app->saveSlots);
}

void DebugMenu::Open() {
    if (!platform::Get().app.isDeveloperBuild) return;
    // A panel that content keeps hidden would otherwise hide itself the first time it is shown.
    GetObject().EnsureCreated();
    Show();
}

void DebugMenu::RateUs() {
    controllers->rateUsController->DebugForcedRateUs();
}

void DebugMenu::AskUserName() {
    controllers->infoBox->PushAskName();
}

void DebugMenu::StartTournament() {
    TournamentController& tournament = *controllers->tournament;
    // A tournament that is already active is left running.
    if (tournament.CurrentTournamentState() != TournamentController::ActivityState::Active)
        tournament.StartNewTournament();
}

void DebugMenu::FixTowerTypes() {
    HubControls::Current()->HandleCollectionUpdates();
}

void DebugMenu::ToggleSpeed() {
    // The flag tells which speed comes next: the first press doubles it, the second calls
    // StartHaxTime. It follows this button alone, not changes of speed made elsewhere.
    speedUp ? controllers->run.StartHaxTime() : controllers->run.DoubleHaxTime();
    speedUp = !speedUp;
}

void DebugMenu::PauseGame() {
    // Going through the interface controller keeps the HUD in step with the run, and keeps its
    // rule that a finished game is not paused.
    controllers->uiController->PauseGame();
}

void DebugMenu::ResumeGame() {
    controllers->uiController->ResumeGame();
}

void DebugMenu::RestartGame() {
    controllers->uiController->RestartGame();
}

}  // namespace game
