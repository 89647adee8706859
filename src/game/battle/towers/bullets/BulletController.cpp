/*
 * Hands out pooled bullets. Spawn activates one and puts it on the projectile layer; Fire also
 * loads the shot, aims it and ties the bullet to this pool.
 */
#include "game/battle/towers/bullets/BulletController.h"

#include "game/battle/towers/TowerFamily.h"
#include "game/hub/GameSettings.h"

namespace game {

REGISTER(BulletController);

void BulletController::OnInitialize() {
    PrefabPool::OnInitialize();
    ReleaseSpawnNodeInBuild();
}

Ref<BulletScript> BulletController::Spawn() {
    Ref<BulletScript> bullet = Activate();
    bullet->GetObject().SetLayer(BaseGameController::layerProjectiles);
    return bullet;
}

BulletScript& BulletController::Fire(const Shot& shot, Vec2 from, float scale, CreepScript& target) {
    BulletScript& bullet = *Spawn();
    bullet.Fire(shot, from, scale, target);
    // Follows Fire so that the shot is loaded before initialization reads it, as the mortar's
    // OnInitialize does with shot.level.
    bullet.Initialize(*this);
    return bullet;
}

}  // namespace game
