/*
 * Loads the application scene when its object is created, or a tenth of a second later if delayed
 * is set.
 */
#include "game/hub/app/AppControllerLoader.h"

#include "game/hub/app/BaseAppController.h"

namespace game {

REGISTER(AppControllerLoader);

void AppControllerLoader::OnCreate() {
    if (delayed)
        CallAfter(0.1f, [] { BaseAppController::LoadAppController(); });
    else
        BaseAppController::LoadAppController();
}

}  // namespace game
