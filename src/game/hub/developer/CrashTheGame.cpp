/*
 * Throws an exception when its button is pressed often enough, and signals developer and ad hoc
 * builds at the start.
 */
#include "game/hub/developer/CrashTheGame.h"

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

REGISTER(CrashTheGame);

void CrashTheGame::OnStart() {
    count = crashCountDown;
    const platform::AppInfo& app = platform::Get().app;
    if (app.isDeveloperBuild || app.installMode == "Adhoc") onDevBuild.Invoke();
}

void CrashTheGame::Crash() {
    // With a countdown of 5, two presses pass, the next three throw and later ones do nothing. The
    // default of 3 throws from the first press.
    if (count > 0 && --count <= 2) throw std::runtime_error("The logo was not designed for repetative clicking");
}

}  // namespace game
