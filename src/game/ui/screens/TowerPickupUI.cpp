/*
 * Plays the default popup sound once the page is open, and on a click to close stores the read
 * flag before closing.
 */
#include "game/ui/screens/TowerPickupUI.h"

#include "game/base/persistence/ISaveController.h"
#include "game/ui/AudioController.h"

namespace game {

REGISTER(TowerPickupUI);

void TowerPickupUI::OpenPage() {
    InfoPopup::OpenPage();
    controllers->audio->PlayPopupSound(AudioController::PopUpSoundType::Default);
}

void TowerPickupUI::ClickClose() {
    controllers->prefs->SetInt(SAVE_ShownTowerPickupInfo, 1);
    InfoPopup::ClickClose();
}

}  // namespace game
