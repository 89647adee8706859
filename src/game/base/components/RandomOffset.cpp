/*
 * Draws each axis on its own: a reach.x of 2 gives a local x between -2 and 2.
 */
#include "game/base/components/RandomOffset.h"

namespace game {

REGISTER(RandomOffset);

void RandomOffset::OnEnable() {
    RandomSource& random = Engine::Current().GetCosmeticRandom();
    GetObject().SetLocalPosition({random.Range(-reach.x, reach.x), random.Range(-reach.y, reach.y)});
}

}  // namespace game
