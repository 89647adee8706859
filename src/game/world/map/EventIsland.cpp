/*
 * Puts the saved tournament on the map, plays the island's unlock and opens a pop-up when it is
 * selected. LoadState hides the island when there is no current tournament. A new island passes
 * through UnlockIsland and UnlockSequence to ShowUnlocked, while one unlocked earlier goes there
 * at once. ShowUnlocked starts the countdown, which shares startTime with OnSelected and
 * ForceEventTime.
 */
#include "game/world/map/EventIsland.h"

#include "game/base/BaseGameController.h"
#include "game/base/identity/CardIDFwd.h"
#include "game/base/persistence/ISaveController.h"
#include "game/base/values/TimeFormatter.h"
#include "game/hub/GameSettings.h"
#include "game/ui/AudioController.h"
#include "game/world/map/WorldArtSettings.h"
#include "game/world/map/WorldController.h"
#include "game/world/map/WorldMapController.h"
#include "game/world/map/WorldUIController.h"

namespace game {

REGISTER(EventIsland);

namespace {

using PlayerState = PlayerController::PlayerState;

}  // namespace

void EventIsland::OnInitialize() {
    if (const EventColourPalette* palette = worldMapController->worldArtSettings->GetColourPalette(tournamentType))
        HandlePalette(*palette);
    LoadState();
}

void EventIsland::HandlePalette(const EventColourPalette& palette) {
    if (!road) return;
    road->colorActive = palette.unlockedIslandRoad;
    road->colorInactive = palette.lockedIslandRoad;
    road->SetActive(state.isAvailable);
}

// Nothing is saved here: the new value lasts only if the state is saved afterwards.
void EventIsland::SetIsAvailable(bool value) {
    state.isAvailable = value;
    onEventAvailable.Invoke(value);
}

void EventIsland::LoadState() {
    if (const auto profile = worldMapController->save->GetObject<PlayerState>(PlayerController::SAVE_PlayerID)) {
        // A player with 3 events behind them sees event 4 and cannot force its time. With none
        // played and none forced it is event 1, and the first selection may move the start.
        // Without a profile the defaults stay: event 1, nothing to force.
        canForceEventTime = !profile->hasForcedFirstEvent && profile->eventsPlayed == 0;
        eventCount = static_cast<int>(profile->eventsPlayed) + 1;
    }
    lockedWindow->Hide();
    ReadState();
    tournamentState = worldMapController->save->GetObject<TournamentState>(TournamentState::SAVE_Tournaments);
    // Returns before GatherTournamentInfo and the unlock, which both rely on a current tournament.
    if (!tournamentState || !tournamentState->currentTournament) return Hide();

    GatherTournamentInfo();
    if (state.isUnlocked)
        ShowUnlocked();
    else
        UnlockIsland();
}

void EventIsland::GatherTournamentInfo() {
    const TournamentSettings& settings = *worldMapController->gameSettings->tournaments;
    const TournamentSettings::Tournament& tournament = *tournamentState->currentTournament;
    // An unknown stage type leaves stageName as it was.
    if (const std::string* name = settings.GetEventStageName(tournament.StageType())) stageName = *name;
    // Stages count from 1 and the looks repeat: with 3 looks, stage 1 shows the first, stage 3 the
    // last and stage 4 the first again. With no looks the loop body never runs, so there is no
    // division by zero.
    for (int i = 0; i < std::ssize(stageLooks); ++i)
        stageLooks[i]->SetActive(i == (tournament.stage - 1) % std::ssize(stageLooks));

    const TournamentSettings::TournamentInfo* info = settings.GetInfo(tournament.type);
    if (info) objective = info->Objective();
    // A type without info counts as already started, so no countdown is shown for it.
    startTime = info ? tournamentState->timeStart : DateTime::Min();
    endTime = tournamentState->timeEnd;
}

Task EventIsland::UnlockSequence() {
    onUnlock.Invoke();
    co_await Seconds{kUnlockSoundDelay};
    worldMapController->audio->PlayIslandUnlockSound();
    co_await Seconds{worldMapController->worldArtSettings->unlockAnimationLength};
    // Comes before SelectIsland, because it frees the input and clears isUnlocking.
    SetUnlocked();
    co_await Seconds{0.2};
    SelectIsland();
}

void EventIsland::ShowUnlocked() {
    lockSprite->Hide();
    onEventAvailable.Invoke(true);
    StartTask(CountDownToStart());
}

void EventIsland::SetUnlocked() {
    FinishUnlocking();
    ShowUnlocked();
}

void EventIsland::SelectIsland() {
    worldMapController->worldController->ChangeSelection(this);
    worldMapController->SelectIsland(*this);
}

// Checks once a second until the start is reached. It reads startTime afresh each round, so when
// ForceEventTime moves the start to the present, the next round hides the locked window and ends
// the task.
Task EventIsland::CountDownToStart() {
    for (;;) {
        const TimeSpan remaining = startTime - worldMapController->clock.Now();
        lockedWindow->SetActive(remaining > TimeSpan::Zero());
        if (remaining <= TimeSpan::Zero()) co_return;

        // Days() counts whole days: 2 days and 3 hours take this branch, while 1 day and 23 hours
        // take the other, which also writes the timer.
        if (remaining.Days() >= 2) {
            onEventUnlockAbove48h.Invoke();
        } else {
            onEventUnlockBelow48h.Invoke();
            txtTimer->SetText(TimeFormatter::FloatToCountdown(static_cast<float>(remaining.TotalSeconds())));
        }
        co_await Seconds{1};
        onEventAvailable.Invoke(true);
    }
}

void EventIsland::OnSelected(WorldController&, WorldUIController& worldUIController) {
    // Has to come before the check of the start below, which would otherwise turn the player away
    // from an event that this call is about to begin.
    if (canForceEventTime && tournamentState) ForceEventTime();
    const DateTime now = worldMapController->clock.Now();
    if (startTime > now) return;

    worldMapController->ClosePopups();
    // The exact end already counts as over, and the locked pop-up then shows the event instead.
    IslandPopUp& popUp = now >= endTime ? *worldUIController.islandLocked : *worldUIController.islandPopUp;
    popUp.SetEventData(endTime);
    popUp.Open(*popUpSocket);
}

// Moves the whole event to the present and keeps its length. One saved from Monday noon to
// Wednesday noon, first selected on Tuesday at 18:00, runs from then until Thursday at 18:00.
void EventIsland::ForceEventTime() {
    // Cleared first, so that selecting the island again does not move the event a second time.
    canForceEventTime = false;
    const TimeSpan length = tournamentState->timeEnd - tournamentState->timeStart;
    tournamentState->timeStart = startTime = worldMapController->clock.Now();
    tournamentState->timeEnd = endTime = startTime + length;
    worldMapController->save->SetObject(TournamentState::SAVE_Tournaments, *tournamentState);

    // The hub writes its own copy of the profile when the player leaves.
    if (auto& own = worldMapController->playerState) own->hasForcedFirstEvent = true;
    if (auto profile = worldMapController->save->GetObject<PlayerState>(PlayerController::SAVE_PlayerID)) {
        profile->hasForcedFirstEvent = true;
        worldMapController->save->SetObject(PlayerController::SAVE_PlayerID, *profile);
    }
}

}  // namespace game
