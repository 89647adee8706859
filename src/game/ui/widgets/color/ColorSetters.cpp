#include "game/ui/widgets/color/ColorSetters.h"

#include "game/base/ui/SetColor.h"

namespace game {

REGISTER(SetColor);
REGISTER(SetMaterialColors);
REGISTER(VertexColorizer);

}  // namespace game
