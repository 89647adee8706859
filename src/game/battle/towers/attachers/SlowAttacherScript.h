/*
 * Gives the plain effect the Slow type and nothing more; starting, following and ending are those
 * of AttacherScript.
 */
#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/identity/TowerType.h"
#include "game/base/values/BigValue.h"
#include "game/battle/towers/attachers/AttacherScript.h"

namespace game {

class SlowAttacherScript : public AttacherScript {
public:
    AttacherType attacherType() const override { return AttacherType::Slow; }
};

}  // namespace game
