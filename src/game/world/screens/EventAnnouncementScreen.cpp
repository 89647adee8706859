#include "game/world/screens/EventAnnouncementScreen.h"

#include "game/core/GameController.h"
#include "game/core/PlayerController.h"
#include "game/core/values/TimeFormatter.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/AudioController.h"
#include "game/ui/screens/InfoScript.h"
#include "game/world/tournament/TournamentController.h"

namespace game {

REGISTER(EventAnnouncementScreen);

bool EventAnnouncementScreen::IsEventRunning() const {
    const DateTime now = BaseGameController::CurrentTime();
    return gameController->tournament->TimeStart() < now && now < gameController->tournament->TimeEnd();
}

void EventAnnouncementScreen::OpenPage() {
    InfoPopup::OpenPage();
    if (IsEventRunning()) {
        if (const auto* info = gameController->tournament->CurrentInfo()) onSetObjective.Invoke(info->Objective());
        onSetEventCount.Invoke(static_cast<int>(gameController->playerController->TournamentsPlayed()) + 1);
    }
    StartTask(CountDown());
    audioController()->PlayPopupSound(AudioController::PopUpSoundType::Default);
}

Task EventAnnouncementScreen::CountDown() {
    for (;;) {
        const bool running = IsEventRunning();
        buttonMoveToEventStage->SetInteractable(running);
        onSetRunning.Invoke(running);
        onSetNotRunning.Invoke(!running);
        if (!running) co_return;
        onSetTimer.Invoke(TimeFormatter::Format(gameController->tournament->TimeLeft(), true));
        co_await Seconds{1};
    }
}

void EventAnnouncementScreen::ClosePage() {
    if (!AllowedToClose()) return;
    ClickClose();
    InfoUI()->CloseInfoBox(false);
    Tutorial().StartEventsUnlocked();
}

void EventAnnouncementScreen::OpenEventStage() {
    gameController->MoveToEventStage();
}

}  // namespace game
