#include "game/EnemyDeathParticleController.h"

namespace game {

REGISTER(EnemyDeathParticleController);
REGISTER(EnemyArmorBreakParticleController);

void EnemyDeathParticleController::HandleBurst(const EnemyInfo& info) {
    effectTransform->SetPosition(info.position);
    control->SetStartColor(info.color);
    control->Play();
}

}  // namespace game
