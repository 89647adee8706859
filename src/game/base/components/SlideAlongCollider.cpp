/*
 * Moves a body frame by frame while isKinematic holds off its own fall, then hands it over to
 * gravity.
 */
#include "game/base/components/SlideAlongCollider.h"

namespace game {

REGISTER(SlideAlongCollider);

void SlideAlongCollider::Slide(const Ref<CircleCollider>& collider) {
    if (const Ref<Rigidbody> body = collider->GetObject().GetComponentInParent<Rigidbody>()) StartTask(SlideDown(body));
}

Task SlideAlongCollider::SlideDown(Ref<Rigidbody> body) {
    body->isKinematic = true;
    Vec2 position = body->GetObject().Position();
    // Read once, so turning this object during a slide does not bend the path.
    const Vec2 velocity = Rotated(gravity, GetObject().Rotation());
    const float lowest = boxCollider->WorldRect().min.y;
    // Clearing isKinematic from elsewhere ends the slide early.
    for (float time = 0; body->isKinematic && position.y >= lowest; time += Time::Delta()) {
        position += velocity * Time::Delta() * slideSpeedOverTime.Evaluate(time);
        body->GetObject().SetPosition(position);
        co_await NextFrame{};
        // The body may be gone after the wait, and the loop condition reads it.
        if (!body) co_return;
    }
    body->isKinematic = false;
    body->useGravity = true;
}

}  // namespace game
