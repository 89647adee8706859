#include "game/world/screens/EventsUnlockedScreen.h"

#include "game/tutorial/TutorialGates.h"
#include "game/ui/AudioController.h"
#include "game/ui/screens/InfoScript.h"
#include "game/world/tournament/TournamentController.h"

namespace game {

REGISTER(EventsUnlockedScreen);

void EventsUnlockedScreen::OpenPage() {
    if (controllers->tutorial->HasUnlockedEvents()) return ForceClose();
    InfoPopup::OpenPage();
    // A player who quit over this screen sees it again, and keeps the tournament that it started.
    if (!controllers->tournament->CurrentTournament()) controllers->tournament->StartNewTournament();
    buttonAccept->SetInteractable(true);
    controllers->audio->PlayPopupSound(AudioController::PopUpSoundType::Default);
}

void EventsUnlockedScreen::ClosePage() {
    if (!AllowedToClose()) return;
    ClickClose();
    InfoUI()->CloseInfoBox(false);
    onDismissed.Invoke();
}

}  // namespace game
