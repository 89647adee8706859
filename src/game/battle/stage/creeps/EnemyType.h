#pragma once

#include "game/Prelude.h"

namespace game {

// Which pool a creep comes from.
NAMED_ENUM(EnemyType, Grunt, GruntBoss, Armored, ArmoredBoss, Flying, FlyingBoss);

// Other is for creeps that the battle clears away after a lost or skipped wave.
enum class EnemyDeathReason { Other, Killed, ReachedEnd };

}  // namespace game
