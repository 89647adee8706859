/*
 * Aims the seeker at a target and sends particles there, as a counted burst or as a stream that
 * the seeker runs.
 */
#include "game/base/ui/UI_TargetedParticles.h"

namespace game {

REGISTER(UI_TargetedParticles);

void UI_TargetedParticles::Fire(Vec2 startingPos, Object* target, int amount) {
    SetPosition(startingPos);
    seeker->SetTarget(target);
    particles->Emit(amount);
}

void UI_TargetedParticles::PlayOverTime(Vec2 position, Object* particleTarget, float amount) {
    seeker->PlayOverTime(amount, position, particleTarget);
}

}  // namespace game
