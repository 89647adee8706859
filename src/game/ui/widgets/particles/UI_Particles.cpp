#include "game/ui/widgets/particles/UI_Particles.h"

namespace game {

REGISTER(UI_Particles);
REGISTER(UI_TargetedParticles);

void UI_Particles::OnInitialize() {
    gemsParticle->Initialize(*this);
    mediumCurrency->Initialize(*this);
}

void UI_TargetedParticles::Fire(Vec2 startingPos, Object* target, int amount) {
    SetPosition(startingPos);
    seeker->SetTarget(target);
    particles->Emit(amount);
}

void UI_TargetedParticles::PlayOverTime(Vec2 position, Object* particleTarget, float amount) {
    seeker->PlayOverTime(amount, position, particleTarget);
}

}  // namespace game
