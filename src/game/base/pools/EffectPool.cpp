/*
 * Takes an effect from the pool, places it, shows it and starts the timer that gives it back.
 */
#include "game/base/pools/EffectPool.h"

namespace game {

REGISTER(EffectPool);

void EffectPool::OnInitialize() {
    PrefabPool::OnInitialize();
    // Must follow the base call, which sets the spawn node.
    ReleaseSpawnNodeInBuild();
}

void EffectPool::Play(Vec2 position, std::optional<float> localRotation) {
    const Ref<EffectPoolTimedObject> effect = Activate();
    if (!effect) return;
    effect->GetObject().SetPosition(position);
    if (localRotation) effect->GetObject().SetLocalRotation(*localRotation);
    // The timer releases through `parent`.
    effect->parent = this;
    if (overrideTime) effect->time = time;
    effect->Show();
    effect->Animate(effect->time);
}

}  // namespace game
