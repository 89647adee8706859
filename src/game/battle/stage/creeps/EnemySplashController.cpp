/*
 * Takes a splash from the pool and links it to this pool before showing it, because Despawn goes
 * back through that link.
 */
#include "game/battle/stage/creeps/EnemySplashController.h"

#include "game/battle/stage/creeps/SplashScript.h"

namespace game {

REGISTER(EnemySplashController);

SplashScript& EnemySplashController::Spawn() {
    SplashScript& splash = *Activate();
    splash.controller = this;
    splash.Show();
    return splash;
}

}  // namespace game
