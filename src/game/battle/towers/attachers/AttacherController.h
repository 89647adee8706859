#pragma once

#include "game/Prelude.h"
#include "game/base/pools/PrefabPool.h"
#include "game/battle/towers/attachers/AttacherScript.h"

namespace game {

// The pool of one effect template.
class AttacherController : public PrefabPool<AttacherScript> {
public:
    // Still hidden; Initialize shows it.
    Ref<AttacherScript> Spawn() { return Activate(); }

protected:
    void OnInitialize() override;
};

}  // namespace game
