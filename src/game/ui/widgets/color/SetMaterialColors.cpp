#include "game/ui/widgets/color/SetMaterialColors.h"

namespace game {

REGISTER(SetMaterialColors);

}  // namespace game
