#include "game/battle/stage/creeps/DamageController.h"

#include "engine/render/Camera.h"

namespace game {

REGISTER(DamageController);

void DamageController::OnInitialize() {
    PrefabPool::OnInitialize();
    SetExpectedAmount(kMostNumbers);
}

void DamageController::PushDamage(const void* target, Vec2 position, const BigValue& amount, Color color) {
    // A label open for more is among the latest few.
    constexpr std::size_t kLatest = 24;
    const std::size_t first = active.size() > kLatest ? active.size() - kLatest : 0;
    for (std::size_t i = active.size(); i-- > first;) {
        CreepDamageScript* label = active[i];
        if (label && label->TakesMore(target, position, color)) return label->Add(amount);
    }
    CreepDamageScript& label = Spawn();
    label.PushDamage(position, amount, color);
    label.SetTarget(target);
}

// Past the most that can be read at once, the oldest number makes way, so that a crowd costs no new copies.
CreepDamageScript& DamageController::Spawn() {
    if (ActiveCount() >= kMostNumbers)
        if (CreepDamageScript* oldest = active.front()) Deactivate(*oldest, true);
    CreepDamageScript& number = *Activate();
    number.Initialize(*this);
    return number;
}

}  // namespace game
