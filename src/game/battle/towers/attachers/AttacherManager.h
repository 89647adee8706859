#pragma once

#include "game/Prelude.h"
#include "game/base/pools/PrefabPool.h"
#include "game/battle/towers/attachers/AttacherController.h"
#include "game/battle/towers/attachers/AttacherScript.h"

namespace game {

// Holds a pool for every effect template that has been used.
class AttacherManager : public GameBehaviour {
public:
    // Starts an effect on the creep, or on the ground when there is none.
    AttacherScript& Attach(AttacherScript& original, CreepScript* creep, Vec2 position, const EffectValues& values);
    AttacherController& GetPrefabPool(AttacherScript& original);
    // Destroys the effects that are not in use.
    void CleanUp();

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, poolPrefab);
    }

private:
    AttacherController& CreatePool(AttacherScript& original);

    Ref<AttacherController> poolPrefab;
    std::vector<Ref<AttacherController>> listPool;
};

}  // namespace game
