/*
 * Answers where an island stands in the play order, by either of its ids, and whether one is
 * waiting to be unlocked.
 */
#include "game/world/WorldMapSetup.h"

#include "game/base/persistence/ISaveController.h"
#include "game/world/IslandState.h"

namespace game {

REGISTER(WorldMapSetup);

int WorldMapSetup::IndexOf(std::string IslandSetup::*field, std::string_view id) const {
    const auto found = algo::Find(islands, id, field);
    return found == islands.end() ? -1 : static_cast<int>(found - islands.begin());
}

const IslandSetup* WorldMapSetup::At(int index) const {
    // Takes any index, so callers may add or subtract one unchecked. With 5 islands, -1 and 5 both
    // give null.
    return index >= 0 && index < std::ssize(islands) ? &islands[index] : nullptr;
}

bool WorldMapSetup::HasNewlyUnlockedStage(const ISaveController& secureSave) const {
    return algo::AnyOf(islands, [&secureSave](const IslandSetup& island) {
        const auto state = secureSave.GetObject<IslandState>(island.islandID);
        // An island without a saved state does not count.
        return state && state->isAvailable && !state->isUnlocked && !state->isVisited;
    });
}

}  // namespace game
