/*
 * Places and tints the shared particle system before playing it, so that each burst starts with
 * its own values.
 */
#include "game/battle/stage/creeps/EnemyDeathParticleController.h"

namespace game {

REGISTER(EnemyDeathParticleController);

void EnemyDeathParticleController::HandleBurst(const EnemyInfo& info) {
    effectTransform->SetPosition(info.position);
    control->SetStartColor(info.color);
    control->Play();
}

}  // namespace game
