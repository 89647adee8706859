/*
 * Moves the shared effect to a queued position before playing it there.
 */
#include "game/ui/widgets/particles/BurstParticleController.h"

namespace game {

REGISTER(BurstParticleController);

void BurstParticleController::HandleBurst(const Vec2& position) {
    effectTransform->SetPosition(position);
    control->Play();
}

}  // namespace game
