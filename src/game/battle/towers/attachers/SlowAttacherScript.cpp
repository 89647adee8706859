/*
 * Registers SlowAttacherScript, whose one override sits in its header.
 */
#include "game/battle/towers/attachers/SlowAttacherScript.h"

#include "game/battle/stage/creeps/CreepScript.h"
#include "game/battle/towers/attachers/AttacherManager.h"

namespace game {

REGISTER(SlowAttacherScript);

}  // namespace game
