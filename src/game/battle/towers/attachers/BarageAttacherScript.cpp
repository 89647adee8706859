/*
 * Holds just the registration of BarageAttacherScript and defines no methods.
 */
#include "game/battle/towers/attachers/BarageAttacherScript.h"

#include "game/battle/stage/creeps/CreepScript.h"
#include "game/battle/towers/attachers/AttacherManager.h"

namespace game {

REGISTER(BarageAttacherScript);

}  // namespace game
