#include "game/world/screens/UI_TournamentStart.h"

#include "game/hub/GameController.h"
#include "game/world/tournament/TournamentController.h"

namespace game {

REGISTER(UI_TournamentStart);

void UI_TournamentStart::OnInitialize() {
    InfoPopup::OnInitialize();
    timer->Initialize(*this);
}

void UI_TournamentStart::OpenPage() {
    InfoPopup::OpenPage();
    if (const auto* info = gameController->tournament->CurrentInfo()) txtObjective->SetText(info->Objective());
    gameController->tournament->SetShownTournamentStart(true);
}

void UI_TournamentStart::HandleUpdate() {
    InfoPopup::HandleUpdate();
    if (IsVisible()) timer->HandleUpdate(std::max(gameController->tournament->TimeLeft(), TimeSpan::Zero()));
}

}  // namespace game
