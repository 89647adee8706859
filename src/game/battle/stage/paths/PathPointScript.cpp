#include "game/PathPointScript.h"

#include "game/PathListScript.h"
#include "game/RandomExtensions.h"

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
