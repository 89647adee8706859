/*
 * Marks an island completed in the save store and opens the next one by writing it a record, then
 * has the app save once for both changes.
 */
#include "game/battle/stage/IslandCompletion.h"

#include "game/base/persistence/ISaveController.h"
#include "game/hub/app/AppController.h"
#include "game/world/IslandState.h"
#include "game/world/WorldMapSetup.h"

namespace game {

bool IslandCompletion::Complete(const IslandSetup& island) {
    CompleteIsland(secureSave, island);
    // A record that already exists is left alone, so completing an island again neither resets the
    // next one's flags nor returns true.
    const bool opensNext = next && !secureSave.GetObject<IslandState>(next->islandID);
    if (opensNext) {
        IslandState opened;
        opened.isAvailable = true;
        secureSave.SetObject(next->islandID, opened);
    }
    app->Save();
    return opensNext;
}

void IslandCompletion::CompleteIsland(ISaveController& secureSave, const IslandSetup& currentIslandSetup) {
    IslandState visited;
    visited.isAvailable = visited.isUnlocked = visited.isVisited = true;
    // An island without a record is taken as visited, so the new record passes the flag test in
    // StageController::LoadStageState.
    IslandState island = secureSave.GetObject<IslandState>(currentIslandSetup.islandID).value_or(visited);
    island.isCompleted = true;
    secureSave.SetObject(currentIslandSetup.islandID, island);
}

bool IslandCompletion::HasUnlockedNext() const {
    return next && secureSave.GetObject<IslandState>(next->islandID).value_or(IslandState{}).isAvailable;
}

}  // namespace game
