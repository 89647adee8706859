/*
 * Registers the island that starts open. Island does the work: through the one override here, it
 * marks the state as available, unlocked and visited on loading.
 */
#include "game/world/map/FirstIsland.h"

#include "game/base/persistence/ISaveController.h"
#include "game/battle/stage/StageState.h"
#include "game/cards/chests/LootBoxData.h"
#include "game/hub/GameSettings.h"
#include "game/ui/AudioController.h"
#include "game/world/WorldMapSetup.h"
#include "game/world/map/WorldController.h"
#include "game/world/map/WorldMapController.h"
#include "game/world/map/WorldUIController.h"

namespace game {

REGISTER(FirstIsland);

}  // namespace game
