/*
 * Registers four particle components and implements the ones that play at a position, expire after
 * a short time or explode. Each works alone and they share no state.
 */
#include "game/ui/widgets/particles/ParticleEffects.h"

namespace game {

REGISTER(BurstParticleController);
REGISTER(Explode);
REGISTER(ParticleScript);
REGISTER(SetParticleShapeRadius);

void BurstParticleController::HandleBurst(const Vec2& position) {
    effectTransform->SetPosition(position);
    control->Play();
}

void ParticleScript::OnStart() {
    constexpr float kLifeSeconds = 0.2f;
    CallAfter(kLifeSeconds, [this] { GetObject().Destroy(); });
}

void Explode::OnStart() {
    // Taken once, so moving this object later does not move the centre of the explosion.
    explodeOrigin = GetObject().Position();
    if (autoStart) Explosion();
}

void Explode::Explosion() {
    for (const Ref<Object>& effect : particles) effect->Show();
    for (const Ref<Object>& body : rigidBodies) {
        const Vec2 away = body->Position() - explodeOrigin;
        // Falls off linearly: at half the radius a body travels half of `explosionForce`.
        const float reach = explosionForce * (1 - InverseLerp(0, explosionRadius, glm::length(away)));
        StartTask(Tweens::Move(body, body->Position() + Normalized(away) * reach, 1));
    }
}

}  // namespace game
