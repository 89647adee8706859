/*
 * Runs the whole splash hit first, then poisons the target once more. AddDot does not ask
 * HasAttacher, so poisons can pile up.
 */
#include "game/battle/towers/bullets/BulletSplashDot.h"

#include "game/battle/stage/creeps/CreepScript.h"

namespace game {

REGISTER(BulletSplashDot);

void BulletSplashDot::DealDamage() {
    BulletSplashScript::DealDamage();
    AddDot(*target);
}

void BulletSplashDot::AddDot(CreepScript& creep) {
    if (dotAttacher) Attach(*dotAttacher, &creep, creep.Position(), shot.effect);
}

}  // namespace game
