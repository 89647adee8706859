#include "game/base/ui/SetColor.h"

namespace game {

REGISTER(SetColor);

}  // namespace game
