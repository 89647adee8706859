/*
 * Carries out the bursts of the splash bullets. HitCreepsInCircle is the shared core: it hits the
 * living creeps in the circle and calls AfterSplashHit, through which the subclasses add poison or
 * frostbite. The mortar changes only the flight and bursts through the inherited DealDamage.
 */
#include "game/battle/towers/bullets/SplashBullets.h"

#include "game/battle/stage/creeps/CreepScript.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/ui/AudioController.h"

namespace game {

REGISTER(BulletSplashScript);
REGISTER(BulletSplashDot);
REGISTER(BulletSlowDOT);
REGISTER(BulletSplashMortarScript);

void BulletSplashScript::DealDamage() {
    SpawnAttacher();
    HitCreepsInCircle();
}

void BulletSplashScript::HitCreepsInCircle() {
    LevelManagerScript& level = *controllers->levelManager;
    const int count = level.GetCreepsInCircle(Position(), shot.effect.splash);
    for (int i = 0; i < count; ++i) {
        CreepScript* creep = level.creepBuffer[i];
        if (!creep || creep->IsDead()) continue;
        // The flag singles out the bullet's own target among those hit.
        Hit(*creep, creep == target);
        AfterSplashHit(*creep);
    }
}

void BulletSplashDot::DealDamage() {
    BulletSplashScript::DealDamage();
    // A target inside the circle already got one poison through AfterSplashHit, so this is its
    // second.
    AddDot(*target);
}

void BulletSplashDot::AddDot(CreepScript& creep) {
    if (dotAttacher) Attach(*dotAttacher, &creep, creep.Position(), shot.effect);
}

void BulletSlowDOT::DealDamage() {
    AttachSticky(*target);
    HitCreepsInCircle();
    audioController()->PlayBulletHitSound(Type, Type == target->Resistance());
}

void BulletSlowDOT::AttachSticky(CreepScript& creep) {
    auto* frostbite = dynamic_cast<DOTAttacherScript*>(GetAttacher());
    if (!frostbite) return;
    EffectValues values = shot.effect;
    // Only this copy carries the shot's damage, so the shot's own effect stays as it was.
    values.damage = shot.damage;
    Attach(*frostbite, &creep, creep.Position(), values);
}

void BulletSplashMortarScript::SetVisual(Sprite sprite) {
    if (bullet) bullet->sprite = sprite;
}

void BulletSplashMortarScript::HandleUpdate() {
    if (!controllers) return;
    target = LiveTarget();
    // A shell whose target is gone lands where it was last seen, hold or not.
    if (target && controllers->run.GameOnHoldOrTutorial()) return;
    // Without a live target the last position is kept, and the shell flies on to it.
    if (target) lastTargetPosition = target->Position();

    const float t = Journey();
    HandleMovement(movementCurve.Evaluate(t));
    // The burst waits until the journey is complete.
    if (t < 1) return;
    DealDamage();
    Deactivate();
}

}  // namespace game
