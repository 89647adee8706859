#pragma once

#include "game/Prelude.h"
#include "game/base/pools/PrefabPool.h"
#include "game/battle/stage/creeps/CreepScript.h"
#include "game/battle/stage/creeps/EnemyDeathParticleController.h"

namespace game {

// The creeps of one build: walkers, flyers or bosses.
class EnemyPool : public PrefabPool<CreepScript> {
public:
    Ref<CreepScript> Spawn() { return Activate(); }
    void HandleUpdate() override;
    void KillAll();
    void DeathEffect(const EnemyInfo& info) { deathEffect->Queue(info); }
    const std::vector<Ref<CreepScript>>& ActiveEnemies() const { return active; }

    static constexpr void Describe(auto& d) {
        PrefabPool::Describe(d);
        REQUIRED_FIELDS(d, safeZone);
    }

    Ref<EnemyDeathParticleController> deathEffect;
    // Out of every tower's range. A dead creep waits here for a physics step, so that the towers see it leave.
    Ref<Object> safeZone;

protected:
    void OnInitialize() override;
};

}  // namespace game
