/*
 * Runs a poison that spreads to nearby creeps that have no DOT attacher yet. In the ticking mode
 * HandleUpdate follows the creep and counts with the inherited Tick, then spreads once and ends.
 * In the instant mode UpdateInstant spreads on its first call and then only waits out timeLife.
 */
#include "game/battle/towers/attachers/DOTInfestationAttacherScript.h"

#include "game/battle/stage/creeps/CreepScript.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/attachers/AttacherManager.h"
#include "game/battle/towers/attachers/DOTAttacherScript.h"

namespace game {

REGISTER(DOTInfestationAttacherScript);

void DOTInfestationAttacherScript::Check() const {
    Require(type == TowerType::DOT, "an infestation of another type would infect its own creep");
    // Left to spread itself, an instant infestation would make copies that each spread again on
    // their first update.
    Require(!instantInfest || attacherInfector, "an instant infestation must spread a plain poison");
}

void DOTInfestationAttacherScript::Initialize(AttacherController& pool) {
    DOTAttacherScript::Initialize(pool);
    didInfest = false;
    // Replaces the interval set by the base call: the first tick comes after timeLife, the later
    // ones after dotInterval.
    timeRemaining = timeLife;
}

void DOTInfestationAttacherScript::HandleUpdate() {
    if (!controller || controllers->run.GameOnHold()) return;
    if (instantInfest) return UpdateInstant();
    // Once the creep is lost the position is no longer updated, so the spread starts from where it
    // was last followed.
    if (!IsTargetLost()) {
        SetPosition(target->Position());
        if (!Tick()) return;
    }
    InfestSurrounding();
    Deactive();
}

void DOTInfestationAttacherScript::UpdateInstant() {
    if (!std::exchange(didInfest, true)) return InfestSurrounding();
    timeRemaining -= Time::Delta();
    if (timeRemaining <= 0) Deactive();
}

void DOTInfestationAttacherScript::InfestSurrounding() {
    LevelManagerScript& level = *controllers->levelManager;
    const int count = level.GetCreepsInCircle(Position(), values.splash);
    for (int i = 0; i < count; ++i) {
        CreepScript* creep = level.creepBuffer[i];
        if (creep && !creep->IsDead() && !creep->HasDotAttacher()) AttachSticky(*creep);
    }
    // Comes after the loop, so that the effect is still listed on its creep while HasDotAttacher
    // decides who gets infected.
    if (target) target->RemoveAttacher(this);
}

void DOTInfestationAttacherScript::AttachSticky(CreepScript& creep) {
    creep.Damage(values.damage, DamageType());
    if (values.slow > 0) creep.Slow(values.slow);
    if (values.stun > 0) creep.Stun(values.stun);
    // The damage above may have killed the creep, and a dead one gets no effect.
    if (creep.IsDead()) return;
    AttacherScript& infector = attacherInfector ? *attacherInfector : *controller->prefab;
    controllers->attachers->Attach(infector, &creep, Position(), values);
}

}  // namespace game
