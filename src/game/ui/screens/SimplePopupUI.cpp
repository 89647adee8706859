#include "game/ui/screens/SimplePopupUI.h"

namespace game {

REGISTER(SimplePopupUI);

void SimplePopupUI::OpenPage() {
    audioController()->PlayPopupSound(soundtype);
    InfoPopup::OpenPage();
}

}  // namespace game
