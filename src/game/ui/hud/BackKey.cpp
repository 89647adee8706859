/*
 * Offers one press of the back key to each possible taker in turn, and asks whether to quit only
 * when none of them claims it.
 */
#include "game/ui/hud/BackKey.h"

#include "game/base/BaseGameController.h"
#include "game/tutorial/TutorialGates.h"
#include "game/ui/hud/InGameMenu.h"
#include "game/ui/screens/InfoScript.h"
#include "game/ui/screens/QuitConfirmationUI.h"

namespace game {

void BackKey::HandleBackButton() {
    if (!Input::KeyPressed(Key::Back) || isWaitingForAd()) return;
    InfoScript& infoBox = *controllers->infoBox;
    // The open screens come first; true means that one of them used the press.
    if (infoBox.infoStack && infoBox.infoStack->ProcessBackButtonPress()) return;
    // The menu closes itself, later in the frame.
    const Ref<InGameMenu> menu = controllers->inGameMenu;
    if ((menu && menu->IsFoldOutOpened()) || controllers->tutorial->BlockQuitDialog()) return;
    infoBox.quitConfirmation()->ShowModal();
}

}  // namespace game
