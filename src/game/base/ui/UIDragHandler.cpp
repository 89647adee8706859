#include "game/base/ui/UIDragHandler.h"

namespace game {

REGISTER(UIDragHandler);

}  // namespace game
