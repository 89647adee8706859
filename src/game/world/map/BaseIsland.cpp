#include "game/world/map/BaseIsland.h"

#include "game/ISaveController.h"
#include "game/WorldArtSettings.h"
#include "game/WorldCamera.h"
#include "game/WorldMapController.h"

namespace game {

void BaseIsland::ReadState() {
    state = secureSave().GetObject<IslandState>(Name()).value_or(IslandState());
}

void BaseIsland::SaveState() const {
    secureSave().SetObject(Name(), state);
}

void BaseIsland::UnlockIsland() {
    isUnlocking = true;
    worldMapController->LockInput();
    worldMapController->worldCamera->MoveToPosition(position(), false);
    CallAfter(worldMapController->worldArtSettings->unlockDelay, &BaseIsland::Unlock);
    state.isUnlocked = true;
    SaveState();
    secureSave().Save();
}

void BaseIsland::FinishUnlocking() {
    if (std::exchange(isUnlocking, false)) worldMapController->UnlockInput();
}

}  // namespace game
