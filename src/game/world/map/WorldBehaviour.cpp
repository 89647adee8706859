#include "game/world/map/WorldBehaviour.h"

#include "game/hub/app/AppController.h"
#include "game/world/map/WorldMapController.h"

namespace game {

void WorldBehaviour::Initialize(WorldMapController& hub) {
    worldMapController = &hub;
    OnInitialize();
}

AudioController& WorldBehaviour::audioController() {
    return *BaseAppController::Instance()->audioController;
}

ISaveController& WorldBehaviour::secureSave() {
    return *BaseAppController::Instance()->saveGame;
}

}  // namespace game
