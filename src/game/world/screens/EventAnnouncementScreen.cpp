/*
 * Fills the event popup when it opens and keeps its timer and stage button current. OpenPage picks
 * the running or the not running look, and for a running event starts CountDown, which ticks once
 * a second until the event is over and then switches the look.
 */
#include "game/world/screens/EventAnnouncementScreen.h"

#include "game/base/values/TimeFormatter.h"
#include "game/hub/GameController.h"
#include "game/ui/AudioController.h"
#include "game/ui/screens/InfoScript.h"
#include "game/world/PlayerController.h"
#include "game/world/tournament/TournamentController.h"

namespace game {

REGISTER(EventAnnouncementScreen);

bool EventAnnouncementScreen::IsEventRunning() const {
    const DateTime now = controllers->clock.Now();
    // Both ends are exclusive, so the exact start and end moments count as not running.
    return controllers->tournament->TimeStart() < now && now < controllers->tournament->TimeEnd();
}

void EventAnnouncementScreen::OpenPage() {
    InfoPopup::OpenPage();
    const bool running = IsEventRunning();
    onSetRunning.Invoke(running);
    onSetNotRunning.Invoke(!running);
    if (running) {
        // Counted only once it runs: until then the title says that one is coming.
        onSetEventCount.Invoke(static_cast<int>(controllers->playerController->TournamentsPlayed()) + 1);
        if (const auto* info = controllers->tournament->CurrentInfo()) onSetObjective.Invoke(info->Objective());
        StartTask(CountDown());
    } else {
        buttonMoveToEventStage->SetInteractable(false);
    }
    controllers->audio->PlayPopupSound(AudioController::PopUpSoundType::Default);
}

// The last tick, at the end, reads zero.
Task EventAnnouncementScreen::CountDown() {
    for (;;) {
        // Sampled before the wait, so the tick that first finds the event over still shows its
        // time, held at zero, for a second. Only then is the button disabled and the look
        // switched.
        const bool running = IsEventRunning();
        buttonMoveToEventStage->SetInteractable(true);
        onSetTimer.Invoke(TimeFormatter::Format(std::max(controllers->tournament->TimeLeft(), TimeSpan::Zero()), true));
        co_await Seconds{1};
        if (running) continue;
        buttonMoveToEventStage->SetInteractable(false);
        onSetRunning.Invoke(false);
        onSetNotRunning.Invoke(true);
        co_return;
    }
}

void EventAnnouncementScreen::ClosePage() {
    if (!AllowedToClose()) return;
    ClickClose();
    InfoUI()->CloseInfoBox(false);
    onDismissed.Invoke();
}

void EventAnnouncementScreen::OpenEventStage() {
    controllers->run.MoveToEventStage();
}

}  // namespace game
