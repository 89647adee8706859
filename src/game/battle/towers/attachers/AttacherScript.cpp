/*
 * Runs one pooled effect, which follows a creep or stays on the ground until its time is up. Reset
 * and Initialize start it, HandleUpdate moves and ages it, and Deactive hands it back to its pool.
 */
#include "game/battle/towers/attachers/AttacherScript.h"

#include "game/battle/stage/creeps/CreepScript.h"
#include "game/battle/towers/attachers/AttacherManager.h"

namespace game {

REGISTER(AttacherScript);

void AttacherScript::Reset(CreepScript* creep, Vec2 position, const EffectValues& given) {
    timeRemaining = timeLife;
    target = creep;
    // The id reveals when the same object has since become another creep.
    targetID = creep ? creep->ID() : -1;
    values = given;
    SetPosition(position);
    if (splashVisual && values.splash > 0) splashVisual->SetLocalScale(values.splash);
}

void AttacherScript::Initialize(AttacherController& pool) {
    GameBehaviour::Initialize(pool);
    controller = &pool;
    Show();
}

bool AttacherScript::IsTargetLost() const {
    return !target || !target->IsActiveSelf() || target->IsDead() || target->ID() != targetID;
}

void AttacherScript::HandleUpdate() {
    if (!controller) return;
    if (target) {
        // On hold, an effect with a target neither moves nor ages.
        if (controllers->run.GameOnHold()) return;
        if (!IsTargetLost())
            SetPosition(target->Position());
        else if (canDetach)
            Detach();
        else
            return Deactive();
    }
    HandleUpdateTime();
}

void AttacherScript::HandleUpdateTime() {
    timeRemaining -= Time::Delta();
    if (timeRemaining <= 0) Deactive();
}

void AttacherScript::Detach() {
    if (canDetach && target) target->RemoveAttacher(this);
}

void AttacherScript::Deactive() {
    // The creep lets go of the effect before the pool takes it back.
    if (target) target->RemoveAttacher(this);
    target = nullptr;
    controller->Deactivate(*this, true);
}

}  // namespace game
