/*
 * Flies a pooled bullet at a creep and settles its arrival. Fire loads the shot, and FlyAt records
 * the target and the start of the flight. HandleUpdate then derives the position from the time
 * passed and on arrival runs DealDamage, which leaves the effect and calls Hit, before the bullet
 * goes back to its pool. Hit deals the damage and may Bounce, which fires a further bullet from
 * the same pool. Subclasses replace single steps of this path and share shot, target and
 * lastTargetPosition with it.
 */
#include "game/battle/towers/bullets/BulletScript.h"

#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/creeps/CreepScript.h"
#include "game/battle/stage/creeps/EnemyController.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/attachers/AttacherManager.h"
#include "game/battle/towers/bullets/BulletManager.h"
#include "game/ui/AudioController.h"

namespace game {

REGISTER(BulletScript);

void BulletScript::Initialize(BulletController& parent) {
    controller = &parent;
    GameBehaviour::Initialize(parent);
}

void BulletScript::Fire(const Shot& load, Vec2 from, float scale, CreepScript& creep) {
    shot = load;
    // Chance is settled once here; ricochets copy the shot and so keep the direction.
    if (shot.bounceDirection == 0) shot.bounceDirection = Random::Range(-50, 50) <= 0 ? -1 : 1;
    scaleStart = scale;
    GetObject().SetLocalScale(scale);
    SetPosition(from);
    // Must follow SetPosition, because FlyAt takes the current position as the start of the
    // flight.
    FlyAt(creep);
    // Cleared after the move, or the trail would streak from where the pooled bullet was last
    // used.
    if (trail) trail->Clear();
    Show();
}

void BulletScript::FlyAt(CreepScript& creep) {
    target = &creep;
    targetID = creep.ID();
    targetIsBoss = creep.IsBoss();
    lastTargetPosition = creep.Position();
    startPosition = Position();
    startTime = Time::Now();
    distance = glm::distance(startPosition, lastTargetPosition);
    FaceTowards(lastTargetPosition);
}

CreepScript* BulletScript::LiveTarget() const {
    // The ID test catches a creep object that is active and alive again, but as another creep.
    return target && target->IsActiveSelf() && !target->IsDead() && target->ID() == targetID ? target.Get() : nullptr;
}

float BulletScript::Journey() const {
    // With a distance of 10 and a speed of 5 this is 0.5 after one second and 1 after two. The
    // distance is fixed at launch, so a target that moves changes the bullet's pace, not its time
    // of arrival. A distance of 0 counts as arrived.
    return distance > 0 ? static_cast<float>(Time::Now() - startTime) * MovementSpeed / distance : 1;
}

void BulletScript::FaceTowards(Vec2 point) {
    if (body && point != Position()) body->SetLocalRotation(AngleOf(point - Position()) - 90);
}

void BulletScript::HandleUpdate() {
    if (!controller || (target && controllers->run.GameOnHoldOrTutorial())) return;
    if (!LiveTarget()) return Deactivate();

    lastTargetPosition = target->Position();
    const float t = Journey();
    HandleMovement(t);
    if (t < 1) return;
    DealDamage();
    Deactivate();
}

void BulletScript::HandleMovement(float fraqJourney) {
    SetPosition(Lerp(startPosition, lastTargetPosition, fraqJourney));
    GetObject().SetLocalScale(Lerp(scaleStart, 1, fraqJourney));
    FaceTowards(lastTargetPosition);
}

void BulletScript::Deactivate() {
    target = nullptr;
    controller->Deactivate(*this, true);
}

void BulletScript::DealDamage() {
    SpawnAttacher();
    Hit(*target, true);
}

void BulletScript::Hit(CreepScript& creep, bool mainTarget) {
    if (shot.definition->armorPiercing) creep.RemoveArmor();
    const bool resisted = creep.Damage(shot.damage, Type);
    // A resisted hit loses its slow and stun, but it can still bounce.
    if (!resisted) HandleSpecialDamage(creep);
    if (shot.bounce > 0) Bounce();
    // Hits on creeps other than the main target raise no event and play no sound.
    if (!mainTarget) return;
    onHitTarget.Invoke(creep.Position());
    controllers->audio->PlayBulletHitSound(Type, resisted);
}

void BulletScript::HandleSpecialDamage(CreepScript& creep) const {
    if (shot.effect.slow != 0) creep.Slow(shot.effect.slow);
    if (shot.effect.stun > 0) creep.Stun(shot.effect.stun);
}

bool BulletScript::CanBounce() const {
    return target && !controllers->stageActive->IsBossWave() && controllers->enemies->ActiveCount() > 1;
}

Ref<CreepScript> BulletScript::NextRicochetTarget() const {
    return controllers->enemies->GetNextRicochetTarget(*target, shot.bounceDirection);
}

void BulletScript::Bounce() {
    const Ref<CreepScript> next = CanBounce() ? NextRicochetTarget() : nullptr;
    if (!next) return;
    Shot ricochet = shot;
    // Each ricochet carries one less, so the chain ends: a bounce of 2 leads to at most two more
    // bullets.
    --ricochet.bounce;
    controller->Fire(ricochet, Position(), 1, *next);
}

AttacherScript* BulletScript::GetAttacher() const {
    // The first entry that fits wins, so one with a higher minimum must stand before those with
    // lower ones to be reached. The test is strict: a levelMinimum of 5 needs level 6.
    for (const Attacher& entry : shot.definition->attachers)
        if (entry.levelMinimum < shot.level)
            return targetIsBoss && entry.attacherBossPrefab ? entry.attacherBossPrefab : entry.attacherPrefab;
    return nullptr;
}

EffectValues BulletScript::AttacherSettings() const {
    // Damage and ticks stay at zero, since Hit deals the damage itself. Bullets that leave poison
    // pass on shot.effect instead.
    return {.damage = 0, .splash = shot.effect.splash, .stun = shot.effect.stun, .slow = shot.effect.slow};
}

void BulletScript::SpawnAttacher() {
    if (AttacherScript* original = GetAttacher())
        Attach(*original, AttachesToTarget() ? LiveTarget() : nullptr, lastTargetPosition, AttacherSettings());
}

AttacherScript& BulletScript::Attach(AttacherScript& original, CreepScript* creep, Vec2 position,
                                     const EffectValues& values) const {
    return controllers->attachers->Attach(original, creep, position, values);
}

}  // namespace game
