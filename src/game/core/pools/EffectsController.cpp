/*
 * Registers EffectsController through the REGISTER macro and defines nothing else.
 */
#include "game/core/pools/EffectsController.h"

#include "game/EnemyDeathParticleController.h"

namespace game {

REGISTER(EffectsController);

}  // namespace game
