#pragma once

#include "game/Prelude.h"
#include "game/battle/stage/creeps/EnemyDeathParticleController.h"

namespace game {

// The same as a dying creep's burst, for the shards of broken armour.
class EnemyArmorBreakParticleController : public EnemyDeathParticleController {};

}  // namespace game
