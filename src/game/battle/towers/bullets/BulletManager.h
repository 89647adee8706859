/*
 * Declares the bullet pools and the table that picks one by tower type and attack type. The pools
 * are required fields, and OnInitialize builds familyPools from them. GetBulletController reads
 * that table alone, so it finds nothing before initialization.
 */
#pragma once

#include "game/Prelude.h"
#include "game/base/pools/PrefabPool.h"
#include "game/battle/towers/bullets/BulletController.h"
#include "game/battle/towers/bullets/BulletScript.h"
#include "game/battle/towers/stats/TowerSetup.h"

namespace game {

// All the bullet pools, and which of them a card fires from.
class BulletManager : public GameBehaviour {
public:
    // Null when the type has no family or when the pool found for it is null.
    Ref<BulletController> GetBulletController(TowerType towerType, AttackType attackType) const;

    HUB_PARTS(gameSettings);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, stcBullets, dotBullets, slowBullets, splashBullets, barageBullets, dotPoolBullets,
                        dotInfestationBullets);
        REQUIRED_FIELDS(d, splashMortarBullets, slowDotBullets, abBullets, abSplashBullet, aaBullets, aaLightning);
    }

protected:
    void OnInitialize() override;

private:
    struct FamilyPools {
        // Used for attacks that have no entry in byAttack.
        Ref<BulletController> anyAttack;
        OrderedMap<AttackType, Ref<BulletController>> byAttack;
    };

    void FindFamilyPools();

    // The names of these fields are data too: tower families refer to pools by them, so a rename
    // here must be matched there.
    Ref<BulletController> stcBullets, dotBullets, slowBullets, splashBullets, barageBullets, dotPoolBullets;
    Ref<BulletController> dotInfestationBullets, splashMortarBullets, slowDotBullets, abBullets, abSplashBullet;
    Ref<BulletController> aaBullets, aaLightning;
    OrderedMap<TowerType, FamilyPools> familyPools;
};

}  // namespace game
