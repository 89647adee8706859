#pragma once

#include "game/Prelude.h"
#include "game/battle/towers/attachers/AttacherScript.h"
#include "game/battle/towers/attachers/DOTAttacherScript.h"

namespace game {

// Damage over time that jumps to the healthy creeps nearby when it runs out or its creep dies.
class DOTInfestationAttacherScript : public DOTAttacherScript {
public:
    AttacherType attacherType() const override { return AttacherType::DOTInfest; }
    void Initialize(AttacherController& pool) override;
    void HandleUpdate() override;

    void Check() const;
    HUB_PARTS(attachers, levelManager, run);

    static constexpr void Describe(auto& d) {
        AttacherScript::Describe(d);
        FIELDS(d, attacherInfector, instantInfest);
    }

private:
    using AttacherScript::Initialize;

    void UpdateInstant();
    void InfestSurrounding();
    void AttachSticky(CreepScript& creep);

    // What it spreads; itself when left empty.
    Ref<AttacherScript> attacherInfector;
    // Spreads at once, and does not tick.
    bool instantInfest = false;
    bool didInfest = false;
};

}  // namespace game
