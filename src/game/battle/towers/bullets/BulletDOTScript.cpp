/*
 * On arrival attaches the template if it is a DOTAttacherScript and HasAttacher does not report it
 * on the target, then hits.
 */
#include "game/battle/towers/bullets/BulletDOTScript.h"

#include "game/battle/stage/creeps/CreepScript.h"
#include "game/battle/towers/attachers/PoolAttacherScript.h"

namespace game {

REGISTER(BulletDOTScript);

void BulletDOTScript::DealDamage() {
    auto* poison = dynamic_cast<DOTAttacherScript*>(GetAttacher());
    if (poison && !target->HasAttacher(poison)) Attach(*poison, target, lastTargetPosition, shot.effect);
    Hit(*target, true);
}

}  // namespace game
