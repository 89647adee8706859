/*
 * Turns a button's number into a vibration setting and hands it to the hub. The number is cast
 * unchecked, and the enum needs its namespace because the method of the same name hides it.
 */
#include "game/hub/developer/HapticTestMenu.h"

#include "game/hub/GameController.h"
#include "game/hub/HubControls.h"
#include "game/hub/UIController.h"
#include "game/hub/app/AppController.h"
#include "game/persistence/snapshots/UI_SaveSlots.h"
#include "game/services/device/HapticController.h"
#include "game/services/rating/RateUsController.h"
#include "game/ui/screens/InfoScript.h"
#include "game/world/tournament/TournamentController.h"
#include "platform/Services.h"

namespace game {

REGISTER(HapticTestMenu);

void HapticTestMenu::HapticFeedback(int setting) {
    HubControls::Current()->HapticFeedback(static_cast<game::HapticFeedback>(setting));
}

}  // namespace game
