/*
 * Spawns the bullet's attacher, then hits each living creep that the level finds in the splash
 * circle and hands it to AfterSplashHit, where subclasses add their own effect.
 */
#include "game/battle/towers/bullets/BulletSplashScript.h"

#include "game/battle/stage/creeps/CreepScript.h"
#include "game/battle/stage/loop/LevelManagerScript.h"

namespace game {

REGISTER(BulletSplashScript);

void BulletSplashScript::DealDamage() {
    SpawnAttacher();
    HitCreepsInCircle();
}

void BulletSplashScript::HitCreepsInCircle() {
    LevelManagerScript& level = *controllers->levelManager;
    const int count = level.GetCreepsInCircle(Position(), shot.effect.splash);
    for (int i = 0; i < count; ++i) {
        CreepScript* creep = level.creepBuffer[i];
        // Empty and dead entries in the buffer are passed over.
        if (!creep || creep->IsDead()) continue;
        Hit(*creep, creep == target);
        AfterSplashHit(*creep);
    }
}

}  // namespace game
