/*
 * Steers the live particles of a system towards a target. The play methods place the object and
 * set how much is emitted; OnUpdate then takes the target's position and moves the particles. The
 * last known position stays in use when the target is gone.
 */
#include "game/base/ui/particleAttractorMove.h"

namespace game {

REGISTER(particleAttractorMove);

ParticleSystem& particleAttractorMove::System() {
    if (!particleSystem) particleSystem = GetComponent<ParticleSystem>();
    return *particleSystem;
}

void particleAttractorMove::FreezeTarget() {
    // Clearing the target keeps OnUpdate from overwriting the stored position.
    if (target) targetPosition = std::exchange(target, nullptr)->Position();
}

void particleAttractorMove::PlayBurst(float amount, Vec2 position) {
    GetObject().SetPosition(position);
    System().Emit(RoundToInt(amountScaler.Evaluate(amount)));
}

void particleAttractorMove::PlayOverTime(float amount, Vec2 position) {
    GetObject().SetPosition(position);
    System().rate = amountScaler.Evaluate(amount);
    Play();
}

void particleAttractorMove::PlayOverTime(float amount, Vec2 position, Object* newTarget) {
    target = newTarget;
    PlayOverTime(amount, position);
}

void particleAttractorMove::OnUpdate() {
    if (!System().IsPlaying()) return;
    if (target) targetPosition = target->Position();
    // Empty until a target has been seen, and then there is nowhere to pull to.
    if (!targetPosition) return;
    for (Particle& particle : System().Particles()) {
        if (particle.remainingLifetime <= 0) continue;
        particle.position = MoveTowards(particle.position, *targetPosition, speed * Time::Delta());
        // Particles this close age faster: at a loss of 100 a second, one with 2 seconds left is
        // gone in about 0.02.
        if (glm::distance(particle.position, *targetPosition) < targetDistance)
            particle.remainingLifetime -= lifetimeLossOnTarget * Time::Delta();
    }
}

}  // namespace game
