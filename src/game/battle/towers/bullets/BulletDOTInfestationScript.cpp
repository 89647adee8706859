/*
 * Registers the bullet whose override passes shot.effect on whole, damage included.
 */
#include "game/battle/towers/bullets/BulletDOTInfestationScript.h"

namespace game {

REGISTER(BulletDOTInfestationScript);

}  // namespace game
