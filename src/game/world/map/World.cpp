#include "game/world/map/World.h"

namespace game {

REGISTER(World);

}  // namespace game
