#pragma once

#include "game/Prelude.h"
#include "game/battle/stage/creeps/EnemyPool.h"

namespace game {

// All the creeps of the battle, in three pools. It hands them out with unique ids, steps them, and counts them
// for the end of a wave.
class EnemyController : public GameBehaviour {
public:
    // The next id. Ids go on from one battle to the next.
    static int IDCount();
    Ref<CreepScript> Spawn(EnemyType type, const CreepScript::State& state);
    // Throws for a kind without a pool.
    Ref<EnemyPool> GetEnemyPool(EnemyType type) const;
    std::array<EnemyPool*, 3> AllPools() const { return {&*grunts, &*flying, &*bosses}; }

    void HandleUpdate() override;
    void KillAllEnemies();
    // Dead creeps count until they are back in their pool.
    int ActiveCount() const;

    // The nearest creep ahead of the target (direction 1) or behind it (-1).
    Ref<CreepScript> GetNextRicochetTarget(const CreepScript& originalTarget, int direction) const;
    static Ref<CreepScript> FindByCollider(const CircleCollider& collider) {
        return collider.GetComponent<CreepScript>();
    }

    HUB_PARTS(effects, artSettings);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, grunts, flying, bosses);
    }

    Ref<EnemyPool> grunts;
    Ref<EnemyPool> flying;
    Ref<EnemyPool> bosses;

protected:
    void OnInitialize() override;
};

}  // namespace game
