/*
 * Initializes the map's floating parts with this controller as their parent, once its own
 * initialization runs.
 */
#include "game/world/map/WorldUIController.h"

#include "game/tutorial/overlay/FocusScript.h"
namespace game {

REGISTER(WorldUIController);

void WorldUIController::OnInitialize() {
    islandPopUp->Initialize(*this);
    islandLocked->Initialize(*this);
    worldMapTutorial->Initialize(*this);
    stageIndicator->Initialize(*this);
}

}  // namespace game
