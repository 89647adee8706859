/*
 * Sorts enemy types into three pools and treats the pools as one crowd for updating, clearing,
 * counting and target search. OnInitialize has to run before the first Spawn, since it gives the
 * pools their prefabs and death effects. Searches and updates visit the pools in the order of
 * AllPools: grunts, flying, bosses.
 */
#include "game/battle/stage/creeps/EnemyController.h"

#include "game/battle/stage/creeps/EffectsController.h"
#include "game/hub/ArtSettings.h"

namespace game {

REGISTER(EnemyController);

void EnemyController::OnInitialize() {
    // The prefab and the effect are assigned before Initialize, so the pool already has them when
    // its own setup runs.
    const auto setUp = [this](EnemyPool& pool, CreepScript* prefab, EnemyDeathParticleController* deathEffect) {
        pool.prefab = prefab;
        pool.deathEffect = deathEffect;
        pool.Initialize(*this);
    };
    const EffectsController& effects = *controllers->effects;
    setUp(*grunts, controllers->artSettings->gruntEnemy, effects.gruntDeath);
    setUp(*flying, controllers->artSettings->flyingEnemy, effects.flyingDeath);
    setUp(*bosses, controllers->artSettings->bossEnemy, effects.bossDeath);
}

int EnemyController::IDCount() {
    return EnemyPool::IDCount();
}

Ref<EnemyPool> EnemyController::GetEnemyPool(EnemyType type) const {
    switch (type) {
        case EnemyType::Grunt:
        case EnemyType::Armored: return grunts;
        case EnemyType::GruntBoss:
        case EnemyType::ArmoredBoss: return bosses;
        case EnemyType::Flying: return flying;
        default: throw std::invalid_argument("Unknown enemy: " + EnumText(type));
    }
}

Ref<CreepScript> EnemyController::Spawn(EnemyType type, const CreepScript::State& state) {
    const Ref<EnemyPool> pool = GetEnemyPool(type);
    Ref<CreepScript> creep = pool->Spawn();
    // A pool that yields nothing gives null, so callers must check the result.
    if (!creep) return nullptr;
    // The state goes in first, so that Initialize already finds it on the creep.
    creep->state = state;
    creep->Initialize(*pool);
    return creep;
}

void EnemyController::HandleUpdate() {
    for (EnemyPool* pool : AllPools()) pool->HandleUpdate();
}

void EnemyController::KillAllEnemies() {
    for (EnemyPool* pool : AllPools()) pool->KillAll();
}

int EnemyController::ActiveCount() const {
    return grunts->ActiveCount() + flying->ActiveCount() + bosses->ActiveCount();
}

// Ahead and behind go by distance travelled, but nearness is the straight line between positions.
// The target never picks itself, because its progress is not greater than its own. Null means that
// no creep qualifies.
Ref<CreepScript> EnemyController::GetNextRicochetTarget(const CreepScript& originalTarget, int direction) const {
    if (direction != 1 && direction != -1) return nullptr;
    // The sign lets one comparison serve both directions: with the target at 5 and direction -1, a
    // creep at 3 gives -3 > -5 and counts as behind.
    const auto progress = [direction](const CreepScript& creep) {
        return static_cast<float>(direction) * creep.state.totalDistanceTraveled();
    };

    CreepScript* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const EnemyPool* pool : AllPools()) {
        for (CreepScript* creep : pool->ActiveEnemies()) {
            // A dead creep may already be parked far off the island.
            if (!creep || creep->IsDead() || progress(*creep) <= progress(originalTarget)) continue;
            const float distance = glm::distance(creep->Position(), originalTarget.Position());
            if (distance >= nearestDistance) continue;
            nearest = creep;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace game
