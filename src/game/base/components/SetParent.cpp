#include "game/base/components/SetParent.h"

namespace game {

REGISTER(SetParent);

}  // namespace game
