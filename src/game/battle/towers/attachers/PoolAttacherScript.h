#pragma once

#include "game/Prelude.h"
#include "game/battle/towers/attachers/DOTAttacherScript.h"

namespace game {

// A puddle that poisons whatever walks into it or out of it. It is listed on the creep it was aimed at, so that one
// creep does not leave a whole trail of them.
class PoolAttacherScript : public AttacherScript {
public:
    AttacherType attacherType() const override { return AttacherType::DOTPool; }
    void RegisterOn(CreepScript& creep);
    void Deactive() override;

    HUB_PARTS(attachers, run);

    static constexpr void Describe(auto& d) {
        AttacherScript::Describe(d);
        FIELDS(d, attacher);
    }

protected:
    void HandleUpdateTime() override;
    void OnTriggerEnter(CircleCollider& other) override { DamageEnemy(other); }
    void OnTriggerExit(CircleCollider& other) override { DamageEnemy(other); }

private:
    void DamageEnemy(const CircleCollider& collider);
    void Unregister();

    Ref<DOTAttacherScript> attacher;
    Ref<CreepScript> holder;
};

}  // namespace game
