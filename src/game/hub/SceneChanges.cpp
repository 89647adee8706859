/*
 * Takes the player to the world map or into the event stage. Both ways save first and then leave
 * through LeaveFor, and neither starts while a scene is already loading.
 */
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"
#include "game/hub/app/AppController.h"
#include "game/hub/app/GotoScene.h"
#include "game/services/ads/Advertising.h"
#include "game/services/analytics/Analytics.h"
#include "game/world/PlayerController.h"
#include "game/world/tournament/TournamentController.h"
#include "game/world/tournament/TournamentSettings.h"

namespace game {

void GameController::OpenWorldMap() {
    if (IsNotRunning() || !BaseAppController::HasInstance() || ads->IsWaitingForAd() || goToScene->IsLoading()) return;
    SaveBeforeLeaving();
    Analytics::LogOpenWorldmap();
    LeaveFor("WorldMap");
}

void GameController::MoveToEventStage() {
    const DateTime now = CurrentTime();
    // A time exactly on the start or the end still counts as within the tournament.
    if (Cohort() != CohortType::StageTournament || now < tournament->TimeStart() || now > tournament->TimeEnd() ||
        goToScene->IsLoading())
        return;
    const auto& running = tournament->CurrentTournament();
    const std::string* stage = running ? gameSettings->tournaments->GetEventStageName(running->StageType()) : nullptr;
    if (!stage) return;
    // Set before the save, so that the player's record is written with the event stage in place.
    playerController->SetEventStage(*stage);
    SaveBeforeLeaving();
    // Only after the save, since SaveParts and WriteTimers do nothing once this is false.
    initialized = false;
    LeaveFor("MainGame");
}

void GameController::LeaveFor(std::string scene) {
    if (gameSettings->useLoadingScreen) AppController()->ShowLoadingScreen();
    goToScene->GotoAsync(std::move(scene));
}

}  // namespace game
