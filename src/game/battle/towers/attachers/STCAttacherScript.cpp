/*
 * Holds just the registration of STCAttacherScript and defines no methods.
 */
#include "game/battle/towers/attachers/STCAttacherScript.h"

#include "game/battle/stage/creeps/CreepScript.h"
#include "game/battle/towers/attachers/AttacherManager.h"

namespace game {

REGISTER(STCAttacherScript);

}  // namespace game
