/*
 * Registers the follower that moves in the physics step.
 */
#include "game/ui/widgets/followers/StalkerRigidbody.h"

namespace game {

REGISTER(StalkerRigidbody);

}  // namespace game
