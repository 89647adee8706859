#include "game/battle/towers/bullets/BulletSplashMortarScript.h"

#include "game/battle/stage/creeps/CreepScript.h"
namespace game {

REGISTER(BulletSplashMortarScript);

void BulletSplashMortarScript::SetVisual(Sprite sprite) {
    if (bullet) bullet->sprite = sprite;
}

void BulletSplashMortarScript::HandleUpdate() {
    if (!controllers) return;
    target = LiveTarget();
    // A shell whose target is gone lands where it was last seen, hold or not.
    if (target && controllers->run.GameOnHoldOrTutorial()) return;
    if (target) lastTargetPosition = target->Position();

    const float t = Journey();
    HandleMovement(movementCurve.Evaluate(t));
    if (t < 1) return;
    DealDamage();
    Deactivate();
}

}  // namespace game
