/*
 * Tells the pool to expect 50 effects, once the base class has initialized it.
 */
#include "game/battle/towers/attachers/AttacherController.h"

namespace game {

REGISTER(AttacherController);

void AttacherController::OnInitialize() {
    constexpr int kExpectedEffects = 50;
    PrefabPool::OnInitialize();
    SetExpectedAmount(kExpectedEffects);
}

}  // namespace game
