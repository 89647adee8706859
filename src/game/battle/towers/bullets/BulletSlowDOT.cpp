/*
 * On arrival puts frostbite on the target and then hits the creeps in the circle, with
 * AfterSplashHit adding frostbite to those as well.
 */
#include "game/battle/towers/bullets/BulletSlowDOT.h"

#include "game/battle/stage/creeps/CreepScript.h"
#include "game/battle/towers/attachers/DOTAttacherScript.h"
#include "game/ui/AudioController.h"

namespace game {

REGISTER(BulletSlowDOT);

void BulletSlowDOT::DealDamage() {
    AttachSticky(*target);
    HitCreepsInCircle();
    controllers->audio->PlayBulletHitSound(Type, Type == target->Resistance());
}

void BulletSlowDOT::AttachSticky(CreepScript& creep) {
    auto* frostbite = dynamic_cast<DOTAttacherScript*>(GetAttacher());
    if (!frostbite) return;
    EffectValues values = shot.effect;
    // The ticks share out the hit's own damage: 40 over 4 steps makes 10 a tick.
    values.damage = shot.damage;
    Attach(*frostbite, &creep, creep.Position(), values);
}

}  // namespace game
