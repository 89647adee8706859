/*
 * Keeps the tournament button up to date at the pace of a timer instead of every frame.
 * HandleUpdate decides whether the button shows at all, then calls OnInitialize again, which
 * restarts the timer and refreshes both the rank and the time left.
 */
#include "game/world/screens/LeaderboardButton.h"

#include "game/base/values/TimeFormatter.h"
#include "game/battle/stage/StageScript.h"
#include "game/world/tournament/TournamentController.h"

namespace game {

REGISTER(LeaderboardButton);

void LeaderboardButton::OnInitialize() {
    timer.Start();
    UpdateRank();
    HandleEventTimeLeft();
}

void LeaderboardButton::HandleUpdate() {
    if (!controllers->tournament->CurrentTournament()) return Hide();
    if (!controllers->run.IsCohort({CohortType::StageTournament})) return;
    // An inactive button skips the wait, so it is shown and refreshed as soon as a tournament
    // exists and the cohort matches.
    if (IsActiveSelf() && !timer.IsDone()) return;
    Show();
    OnInitialize();
}

void LeaderboardButton::UpdateRank() {
    using enum TournamentController::ActivityState;
    if (IsNotRunning()) return timer.Start();
    const TournamentController& tournament = *controllers->tournament;
    if (tournament.CurrentTournamentState() == NotStarted) return SetVisuals(Visual::Inactive);
    SetVisuals(tournament.CurrentTournamentState() == Ended ? Visual::Ended : Visual::Active);
    onSetRank.Invoke(tournament.PlayerRank());
}

void LeaderboardButton::HandleEventTimeLeft() {
    const TournamentController& tournament = *controllers->tournament;
    const bool shown =
        tournament.CurrentTournament() && controllers->stageActive && controllers->stageActive->IsEventStage();
    txtTimeLeft->SetActive(shown);
    if (shown)
        txtTimeLeft->SetText(
            tournament.TimeLeft() < TimeSpan::Zero() ? " - " : TimeFormatter::Format(tournament.TimeLeft(), true));
}

void LeaderboardButton::SetVisuals(Visual visual) {
    // An ended tournament keeps the active icon but trades the rank for the exclamation mark.
    leaderboardIcon->sprite = visual == Visual::Inactive ? inactiveSprite : activeSprite;
    rank->SetActive(visual == Visual::Active);
    exclamationMark->SetActive(visual == Visual::Ended);
}

}  // namespace game
