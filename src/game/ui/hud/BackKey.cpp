#include "game/hub/GameController.h"
#include "game/services/ads/Advertising.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/hud/FoldOutMenuUIController.h"
#include "game/ui/screens/InfoScript.h"
#include "game/ui/screens/QuitConfirmationUI.h"

namespace game {

void GameController::HandleBackButton() {
    if (!Input::KeyPressed(Key::Back) || ads->IsWaitingForAd()) return;
    if (infoBox->infoStack && infoBox->infoStack->ProcessBackButtonPress()) return;
    // The menu closes itself, later in the frame.
    if (IsFoldOutOpened() || tutorialController->BlockQuitDialog()) return;
    infoBox->quitConfirmation()->ShowModal();
}

}  // namespace game
