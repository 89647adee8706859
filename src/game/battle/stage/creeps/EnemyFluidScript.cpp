/*
 * Tints the fluid and sets its height from the share of health left.
 */
#include "game/battle/stage/creeps/EnemyFluidScript.h"

namespace game {

REGISTER(EnemyFluidScript);

void EnemyFluidScript::Setup(Color color) {
    if (visualFluid) visualFluid->color = color;
}

void EnemyFluidScript::UpdateHealth(float percentage) {
    // A negative share leaves the level as it was.
    if (percentage < 0) return;
    Object& fluid = GetObject();
    // With the default heights, a share of 0.5 gives y = -1.8.
    fluid.SetLocalPosition({fluid.LocalPosition().x, Lerp(positionEmptyHealth, positionFullHealth, percentage)});
}

}  // namespace game
