/*
 * Declares a bullet type that flies, hits and ricochets just as BulletScript does.
 */
#pragma once

#include "game/Prelude.h"
#include "game/base/Events.h"
#include "game/battle/towers/attachers/AttacherScript.h"
#include "game/battle/towers/bullets/BulletScript.h"

namespace game {

class BulletBarageScript : public BulletScript {};

}  // namespace game
