/*
 * Sets up one world's islands. The controller comes first, then each island in list order, which
 * loads its state and may start its unlock.
 */
#include "game/world/map/IslandController.h"

#include "game/hub/app/BaseAppController.h"
#include "game/ui/AudioController.h"
#include "game/world/map/WorldController.h"
#include "game/world/map/WorldMapController.h"

namespace game {

REGISTER(IslandController);

void IslandController::Initialize(World& world) {
    WorldBehaviour::Initialize(world);
    for (const Ref<Island>& island : islands) island->Initialize(world);
}

}  // namespace game
