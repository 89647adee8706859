/*
 * Picks the path on which a creep continues, drawn afresh on each call; the list must not be
 * empty.
 */
#include "game/battle/stage/paths/PathTeleporterScript.h"

#include "game/base/utility/RandomExtensions.h"
#include "game/battle/stage/paths/PathListScript.h"

namespace game {

REGISTER(PathTeleporterScript);

Ref<PathListScript> PathTeleporterScript::GetRandomDestination() const {
    return GetRandom(destinations);
}

}  // namespace game
