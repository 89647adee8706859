#pragma once

#include "game/Prelude.h"
#include "game/base/pools/PrefabPool.h"
#include "game/battle/towers/bullets/BulletScript.h"
#include "game/battle/towers/stats/TowerSetup.h"

namespace game {

// The pool of one bullet template.
class BulletController : public PrefabPool<BulletScript> {
public:
    Ref<BulletScript> Spawn();
    // Spawns a bullet and sends it off.
    BulletScript& Fire(const Shot& shot, Vec2 from, float scale, CreepScript& target);

protected:
    void OnInitialize() override;
};

}  // namespace game
