#include "game/base/pools/EffectPool.h"

namespace game {

REGISTER(EffectPool);
REGISTER(EffectPoolArray);

void EffectPool::OnInitialize() {
    PrefabPool::OnInitialize();
    ReleaseSpawnNodeInBuild();
}

void EffectPool::Play(Vec2 position, std::optional<float> localRotation) {
    const Ref<EffectPoolTimedObject> effect = Activate();
    if (!effect) return;
    effect->GetObject().SetPosition(position);
    if (localRotation) effect->GetObject().SetLocalRotation(*localRotation);
    effect->parent = this;
    if (overrideTime) effect->time = time;
    effect->Show();
    effect->Animate(effect->time);
}

void EffectPoolArray::Handle(const EffectPoolArrayInfo& info) {
    if (array.empty()) return DevLog::LogError(this, "{0} has no effect pools", Name());
    array[std::clamp(info.index - offset, 0, static_cast<int>(array.size()) - 1)]->Handle(info.position);
}

}  // namespace game
