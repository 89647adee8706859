#include "game/base/components/RotateMe.h"

namespace game {

REGISTER(RotateMe);

}  // namespace game
