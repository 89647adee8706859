/*
 * Splits a poison's total damage into equal ticks. Initialize lists the effect on its creep and
 * loads the counters, then HandleUpdateTime runs Tick until the last step is dealt or the target
 * is gone.
 */
#include "game/battle/towers/attachers/DOTAttacherScript.h"

#include "game/battle/stage/creeps/CreepScript.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/attachers/AttacherManager.h"

namespace game {

REGISTER(DOTAttacherScript);

void DOTAttacherScript::Initialize(AttacherController& pool) {
    AttacherScript::Initialize(pool);
    if (target) target->AddAttacher(this);
    dotCurrentStep = values.dotSteps;
    timeRemaining = values.dotInterval;
}

void DOTAttacherScript::HandleUpdateTime() {
    if (!target || Tick()) Deactive();
}

bool DOTAttacherScript::Tick() {
    timeRemaining -= Time::Delta();
    if (timeRemaining > 0) return false;
    // A total of 60 over 6 steps deals 10 a tick.
    target->Damage(values.damage / values.dotSteps, DamageType());
    timeRemaining = values.dotInterval;
    return --dotCurrentStep <= 0;
}

}  // namespace game
