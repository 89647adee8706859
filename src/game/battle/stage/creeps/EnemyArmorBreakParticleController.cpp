/*
 * Registers the armour-break burst, whose behaviour is all inherited from
 * EnemyDeathParticleController.
 */
#include "game/battle/stage/creeps/EnemyArmorBreakParticleController.h"

namespace game {

REGISTER(EnemyArmorBreakParticleController);

}  // namespace game
