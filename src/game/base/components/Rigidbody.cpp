/*
 * Works out the fall by hand in fixed steps.
 */
#include "game/base/components/Rigidbody.h"

namespace game {

REGISTER(Rigidbody);

void Rigidbody::OnFixedUpdate() {
    constexpr float kGravity = 9.81f;
    // Going kinematic or losing gravity zeroes the speed, so the next fall starts from rest.
    fallSpeed = useGravity && !isKinematic ? fallSpeed + kGravity * Time::Delta() : 0;
    if (fallSpeed > 0) GetObject().SetPosition(GetObject().Position() - Vec2(0, fallSpeed * Time::Delta()));
}

}  // namespace game
