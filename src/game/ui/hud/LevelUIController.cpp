#include "game/ui/hud/LevelUIController.h"

namespace game {

REGISTER(LevelUIController);

}  // namespace game
