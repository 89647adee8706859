#include "game/ui/widgets/color/VertexColorizer.h"

namespace game {

REGISTER(VertexColorizer);

}  // namespace game
