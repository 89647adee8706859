/*
 * Passes armour-break bursts on to armorBreaking, which must be set, as nothing here checks it.
 */
#include "game/battle/stage/creeps/EffectsController.h"

#include "game/battle/stage/creeps/EnemyArmorBreakParticleController.h"

namespace game {

REGISTER(EffectsController);

void EffectsController::QueueArmorBreak(const EnemyInfo& info) {
    armorBreaking->Queue(info);
}

}  // namespace game
