/*
 * Holds just the registration of SplashAttcherScript and defines no methods.
 */
#include "game/battle/towers/attachers/SplashAttcherScript.h"

#include "game/battle/stage/creeps/CreepScript.h"
#include "game/battle/towers/attachers/AttacherManager.h"

namespace game {

REGISTER(SplashAttcherScript);

}  // namespace game
