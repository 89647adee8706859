#include "game/battle/towers/bullets/BulletManager.h"

namespace game {

REGISTER(BulletController);
REGISTER(BulletManager);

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
    bullet.Initialize(*this);
    return bullet;
}

void BulletManager::OnInitialize() {
    for (const Ref<BulletController>& pool :
         {stcBullets, dotBullets, slowBullets, splashBullets, barageBullets, dotPoolBullets, dotInfestationBullets,
          splashMortarBullets, slowDotBullets, abBullets, abSplashBullet, aaBullets, aaLightning})
        pool->Initialize(*this);
}

Ref<BulletController> BulletManager::GetBulletController(TowerType towerType, AttackType attackType) const {
    switch (towerType) {
        case TowerType::SPLASH: return attackType == AttackType::Rocket ? splashMortarBullets : splashBullets;
        case TowerType::SLOW: return attackType == AttackType::Pool ? slowDotBullets : slowBullets;
        case TowerType::DOT:
            if (attackType == AttackType::Infestation) return dotInfestationBullets;
            return attackType == AttackType::Pool ? dotPoolBullets : dotBullets;
        case TowerType::BARAGE: return barageBullets;
        case TowerType::AB: return attackType == AttackType::Splash ? abSplashBullet : abBullets;
        case TowerType::AIR: return attackType == AttackType::Lightning ? aaLightning : aaBullets;
        default: return stcBullets;
    }
}

}  // namespace game
