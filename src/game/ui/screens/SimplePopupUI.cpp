/*
 * Plays the screen's configured sound, then opens it as usual.
 */
#include "game/ui/screens/SimplePopupUI.h"

namespace game {

REGISTER(SimplePopupUI);

void SimplePopupUI::OpenPage() {
    controllers->audio->PlayPopupSound(soundtype);
    InfoPopup::OpenPage();
}

}  // namespace game
