/*
 * Registers BulletBarageScript, which runs on the inherited path: fly at one creep, leave the
 * effect, hit, and go back to the pool.
 */
#include "game/battle/towers/bullets/BulletBarageScript.h"

#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/creeps/CreepScript.h"
#include "game/battle/stage/creeps/EnemyController.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/attachers/AttacherManager.h"
#include "game/battle/towers/bullets/BulletManager.h"
#include "game/ui/AudioController.h"

namespace game {

REGISTER(BulletBarageScript);

}  // namespace game
