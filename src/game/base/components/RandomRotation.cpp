/*
 * Draws an angle between 0 and 360 degrees, at start only if atStart is set.
 */
#include "game/base/components/RandomRotation.h"

namespace game {

REGISTER(RandomRotation);

void RandomRotation::OnStart() {
    if (atStart) RotateNow();
}

void RandomRotation::RotateNow() {
    GetObject().SetRotation(Engine::Current().GetCosmeticRandom().Range(0.0f, 360.0f));
}

}  // namespace game
