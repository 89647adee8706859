#include "game/battle/stage/creeps/EffectsController.h"

#include "game/battle/stage/creeps/EnemyDeathParticleController.h"

namespace game {

REGISTER(EffectsController);

}  // namespace game
