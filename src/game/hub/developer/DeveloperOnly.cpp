/*
 * Checks the build once, as its object is created, and hides the object outside developer builds.
 * Nothing here shows it again, so other code may hide it in any build.
 */
#include "game/hub/developer/DeveloperOnly.h"

#include "game/hub/GameController.h"
#include "game/hub/UIController.h"
#include "game/hub/app/AppController.h"
#include "game/persistence/snapshots/UI_SaveSlots.h"
#include "game/services/device/HapticController.h"
#include "game/services/rating/RateUsController.h"
#include "game/ui/screens/InfoScript.h"
#include "game/world/tournament/TournamentController.h"
#include "platform/Services.h"

namespace game {

REGISTER(DeveloperOnly);

void DeveloperOnly::OnCreate() {
    if (!platform::Get().app.isDeveloperBuild) Hide();
}

}  // namespace game
