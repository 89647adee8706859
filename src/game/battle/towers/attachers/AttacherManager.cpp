/*
 * Starts effects from pools, one for each template, which are made at first use and found again by
 * the template's address.
 */
#include "game/battle/towers/attachers/AttacherManager.h"

namespace game {

REGISTER(AttacherManager);

AttacherScript& AttacherManager::Attach(AttacherScript& original, CreepScript* creep, Vec2 position,
                                        const EffectValues& values) {
    AttacherController& pool = GetPrefabPool(original);
    AttacherScript& effect = *pool.Spawn();
    // Reset comes first because Initialize shows the effect, which would otherwise appear with the
    // place and values of its last use.
    effect.Reset(creep, position, values);
    effect.Initialize(pool);
    return effect;
}

AttacherController& AttacherManager::GetPrefabPool(AttacherScript& original) {
    for (const Ref<AttacherController>& pool : listPool)
        if (pool->prefab == &original) return *pool;
    return CreatePool(original);
}

AttacherController& AttacherManager::CreatePool(AttacherScript& original) {
    AttacherController& pool = *listPool.emplace_back(Instantiate(poolPrefab, &GetObject()));
    // GetPrefabPool searches by this pointer; without it each call would create another pool.
    pool.prefab = &original;
    pool.Initialize(*this);
    return pool;
}

void AttacherManager::CleanUp() {
    for (const Ref<AttacherController>& pool : listPool) pool->DestroyInactive();
}

}  // namespace game
