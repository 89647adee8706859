/*
 * Sets up the bullet pools and works out which of them a tower fires from. OnInitialize
 * initializes the pools, then FindFamilyPools turns the names given by the tower families into
 * pool references. After that GetBulletController needs only map lookups.
 */
#include "game/battle/towers/bullets/BulletManager.h"

#include "game/battle/towers/TowerFamilies.h"
#include "game/battle/towers/TowerFamily.h"
#include "game/hub/GameSettings.h"

namespace game {

REGISTER(BulletManager);

void BulletManager::OnInitialize() {
    for (const Ref<BulletController>& pool :
         {stcBullets, dotBullets, slowBullets, splashBullets, barageBullets, dotPoolBullets, dotInfestationBullets,
          splashMortarBullets, slowDotBullets, abBullets, abSplashBullet, aaBullets, aaLightning})
        pool->Initialize(*this);
    FindFamilyPools();
}

// A tower type's family names its pools by the fields that hold them.
void BulletManager::FindFamilyPools() {
    // Finds the field of this manager with the given name and reads the pool from it; a name that
    // matches no field gives null.
    const auto poolNamed = [this](const std::string& name) {
        const FieldInfo* field = FamilyField<Ref<BulletController>, BulletManager>(name);
        return field ? *static_cast<const Ref<BulletController>*>(field->In(static_cast<const void*>(this))) : nullptr;
    };
    // Starts from empty, so a repeated call keeps no families from the last one.
    familyPools.clear();
    for (const std::shared_ptr<TowerFamily>& family : controllers->gameSettings->towerFamilies->families) {
        FamilyPools& pools = familyPools[family->type];
        pools.anyAttack = poolNamed(family->bullets);
        for (const auto& [attack, pool] : family->bulletsFor) pools.byAttack[attack] = poolNamed(pool);
    }
}

Ref<BulletController> BulletManager::GetBulletController(TowerType towerType, AttackType attackType) const {
    const FamilyPools* family = familyPools.Find(towerType);
    if (!family) return nullptr;
    const Ref<BulletController>* own = family->byAttack.Find(attackType);
    // An entry for the attack wins even when its pool is null; anyAttack serves only attacks
    // without an entry.
    return own ? *own : family->anyAttack;
}

}  // namespace game
