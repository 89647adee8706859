/*
 * Lays a puddle at the target's last position on arrival, then hits. The puddle gets no creep to
 * follow, and RegisterOn lists it on the target so that HasAttacher can prevent a second one.
 */
#include "game/battle/towers/bullets/BulletDOTPoolScript.h"

#include "game/battle/stage/creeps/CreepScript.h"

#include "game/battle/towers/attachers/PoolAttacherScript.h"

namespace game {

REGISTER(BulletDOTPoolScript);

void BulletDOTPoolScript::DealDamage() {
    auto* pool = dynamic_cast<PoolAttacherScript*>(GetAttacher());
    if (pool && !target->HasAttacher(pool))
        static_cast<PoolAttacherScript&>(Attach(*pool, nullptr, lastTargetPosition, shot.effect)).RegisterOn(*target);
    Hit(*target, true);
}

}  // namespace game
