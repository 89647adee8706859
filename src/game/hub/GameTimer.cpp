/*
 * Makes timers run on the current hub's game time; a hub must exist.
 */
#include "game/base/values/GameTimer.h"

#include "game/base/BaseGameController.h"

namespace game {

double GameTimer::CurrentTime() const {
    return BaseGameController::Current()->GameTime();
}

}  // namespace game
