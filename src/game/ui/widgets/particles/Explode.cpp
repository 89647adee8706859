/*
 * Shows the effects and pushes each body away from where this object stood at its start.
 */
#include "game/ui/widgets/particles/Explode.h"

namespace game {

REGISTER(Explode);

void Explode::OnStart() {
    explodeOrigin = GetObject().Position();
    if (autoStart) Explosion();
}

void Explode::Explosion() {
    for (const Ref<Object>& effect : particles) effect->Show();
    for (const Ref<Object>& body : rigidBodies) {
        const Vec2 away = body->Position() - explodeOrigin;
        // With force 2 and radius 4, a body at distance 1 moves 1.5, and one at distance 4 stays
        // put.
        const float reach = explosionForce * (1 - InverseLerp(0, explosionRadius, glm::length(away)));
        StartTask(Tweens::Move(body, body->Position() + Normalized(away) * reach, 1));
    }
}

}  // namespace game
