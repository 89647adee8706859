/*
 * Runs a puddle that attaches its DOT template to creeps whose collider enters or leaves it.
 * RegisterOn lists the puddle on one creep and keeps that creep in holder; Unregister takes it off
 * again when the creep dies or the puddle ends, whichever comes first.
 */
#include "game/battle/towers/attachers/PoolAttacherScript.h"

#include "game/battle/stage/creeps/CreepScript.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/attachers/AttacherManager.h"

namespace game {

REGISTER(PoolAttacherScript);

void PoolAttacherScript::RegisterOn(CreepScript& creep) {
    holder = &creep;
    creep.AddAttacher(this);
}

void PoolAttacherScript::Unregister() {
    // Clearing holder in the same step makes a second call do nothing.
    if (const Ref<CreepScript> creep = std::exchange(holder, nullptr)) creep->RemoveAttacher(this);
}

void PoolAttacherScript::Deactive() {
    Unregister();
    AttacherScript::Deactive();
}

void PoolAttacherScript::HandleUpdateTime() {
    // The creep's object will come back as another creep, which this pool must not block.
    if (holder && holder->IsDead()) Unregister();
    // The hold stops only the base timing; a dead holder is still released above.
    if (!controllers->run.GameOnHold()) AttacherScript::HandleUpdateTime();
}

void PoolAttacherScript::DamageEnemy(const CircleCollider& collider) {
    const Ref<CreepScript> creep = collider.GetComponent<CreepScript>();
    if (!attacher || !creep || creep->IsDead() || creep->HasAttacher(attacher)) return;
    controllers->attachers->Attach(*attacher, creep, creep->Position(), values);
}

}  // namespace game
