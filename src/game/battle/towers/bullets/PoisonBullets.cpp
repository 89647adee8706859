/*
 * Deals the hits of two poison bullets: the attacher is placed first unless the target already has
 * it, and the direct hit lands either way.
 */
#include "game/battle/towers/bullets/PoisonBullets.h"

#include "game/battle/stage/creeps/CreepScript.h"
#include "game/battle/towers/attachers/PoolAttacherScript.h"

namespace game {

REGISTER(BulletDOTScript);
REGISTER(BulletDOTPoolScript);
REGISTER(BulletDOTInfestationScript);

void BulletDOTScript::DealDamage() {
    auto* poison = dynamic_cast<DOTAttacherScript*>(GetAttacher());
    if (poison && !target->HasAttacher(poison)) Attach(*poison, target, lastTargetPosition, shot.effect);
    Hit(*target, true);
}

void BulletDOTPoolScript::DealDamage() {
    auto* pool = dynamic_cast<PoolAttacherScript*>(GetAttacher());
    // The pool is attached to no creep, only to a position, so RegisterOn has to tie it to the
    // target.
    if (pool && !target->HasAttacher(pool))
        static_cast<PoolAttacherScript&>(Attach(*pool, nullptr, lastTargetPosition, shot.effect)).RegisterOn(*target);
    Hit(*target, true);
}

}  // namespace game
