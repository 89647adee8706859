#include "game/world/map/WorldBehaviour.h"

#include "game/world/map/WorldMapController.h"

namespace game {

// Stores the hub before calling OnInitialize, so that overrides can already reach it.
void WorldBehaviour::Initialize(WorldMapController& hub) {
    worldMapController = &hub;
    OnInitialize();
}

}  // namespace game
