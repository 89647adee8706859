#pragma once

#include "game/Prelude.h"
#include "game/battle/towers/attachers/AttacherScript.h"

namespace game {

// Damage over time: it deals its total to one creep in equal ticks.
class DOTAttacherScript : public AttacherScript {
public:
    AttacherType attacherType() const override { return AttacherType::DOT; }
    void Initialize(AttacherController& pool) override;

protected:
    using AttacherScript::Initialize;

    void HandleUpdateTime() override;
    // Counts the frame down and ticks when it is time. True after the last tick.
    bool Tick();

private:
    int dotCurrentStep = 6;
};

}  // namespace game
