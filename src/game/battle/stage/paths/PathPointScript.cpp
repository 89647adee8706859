#include "game/battle/stage/paths/PathPointScript.h"

#include "game/base/utility/RandomExtensions.h"
#include "game/battle/stage/paths/PathListScript.h"

namespace game {

REGISTER(PathPointScript);
REGISTER(PathTeleporterScript);

Vec2 PathPointScript::ControlPosition() const {
    return GetObject().ToWorld(controlPoint.value() - GetObject().LocalPosition());
}

Ref<PathListScript> PathTeleporterScript::GetRandomDestination() const {
    return GetRandom(destinations);
}

}  // namespace game
