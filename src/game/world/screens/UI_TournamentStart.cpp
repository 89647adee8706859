/*
 * Shows the current tournament's objective, records that its start has been shown, and keeps the
 * countdown running while visible.
 */
#include "game/world/screens/UI_TournamentStart.h"

#include "game/world/tournament/TournamentController.h"

namespace game {

REGISTER(UI_TournamentStart);

void UI_TournamentStart::OnInitialize() {
    InfoPopup::OnInitialize();
    timer->Initialize(*this);
}

void UI_TournamentStart::OpenPage() {
    InfoPopup::OpenPage();
    if (const auto* info = controllers->tournament->CurrentInfo()) txtObjective->SetText(info->Objective());
    controllers->tournament->SetShownTournamentStart(true);
}

void UI_TournamentStart::HandleUpdate() {
    InfoPopup::HandleUpdate();
    // The time left turns negative once the tournament is over, so the countdown is held at zero.
    if (IsVisible()) timer->HandleUpdate(std::max(controllers->tournament->TimeLeft(), TimeSpan::Zero()));
}

}  // namespace game
