/*
 * Steers live particles by changing their velocity after the frame's updates. Without a target
 * they fly on unchanged.
 */
#include "game/ui/widgets/particles/ParticleSeek.h"

namespace game {

REGISTER(ParticleSeek);

Vec2 ParticleSeek::TargetInSimulationSpace() const {
    const Vec2 position = target->Position();
    // The goal must be in the space that particle positions use, or their difference would mean
    // nothing.
    if (particleSystem->space == SimulationSpace::Local) return particleSystem->GetObject().ToLocal(position);
    if (particleSystem->space == SimulationSpace::Custom) return particleSystem->customSpace->ToLocal(position);
    return position;
}

void ParticleSeek::OnLateUpdate() {
    if (!target) return;
    const Vec2 goal = TargetInSimulationSpace();
    for (Particle& particle : particleSystem->Particles()) {
        const Vec2 difference = goal - particle.position;
        if (glm::length(difference) < dieDistance) particle.remainingLifetime = -1;
        // Scaling by the frame time keeps the acceleration independent of the frame rate.
        particle.velocity += Normalized(difference) * force * Time::Delta();
    }
}

}  // namespace game
