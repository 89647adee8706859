/*
 * Keeps an island's saved state and runs the part of the unlock that all islands share.
 * UnlockIsland locks the input, moves the camera and calls the subclass's Unlock after a delay.
 * That path has to end in FinishUnlocking, or the input stays locked.
 */
#include "game/world/map/BaseIsland.h"

#include "game/base/persistence/ISaveController.h"
#include "game/hub/app/AppController.h"
#include "game/world/map/WorldArtSettings.h"
#include "game/world/map/WorldCamera.h"
#include "game/world/map/WorldMapController.h"

namespace game {

void BaseIsland::ReadState() {
    state = worldMapController->save->GetObject<IslandState>(Name()).value_or(IslandState());
}

void BaseIsland::SaveState() const {
    worldMapController->save->SetObject(Name(), state);
}

void BaseIsland::UnlockIsland() {
    isUnlocking = true;
    worldMapController->LockInput();
    worldMapController->worldCamera->MoveToPosition(position(), false);
    CallAfter(worldMapController->worldArtSettings->unlockDelay, &BaseIsland::Unlock);
    // Already saved as unlocked, but IsUnlocked() stays false until FinishUnlocking clears
    // isUnlocking.
    state.isUnlocked = true;
    SaveState();
    worldMapController->app->Save();
}

// Whichever unlock locked the input, an island that is open frees it.
void BaseIsland::FinishUnlocking() {
    isUnlocking = false;
    if (worldMapController->IsLocked()) worldMapController->UnlockInput();
}

}  // namespace game
