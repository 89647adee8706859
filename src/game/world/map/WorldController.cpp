/*
 * Hands the hub to the worlds and the event island, measures the map, and keeps track of the
 * selected island.
 */
#include "game/world/map/WorldController.h"

#include "game/hub/app/BaseAppController.h"
#include "game/ui/AudioController.h"
#include "game/world/map/WorldMapController.h"

namespace game {

REGISTER(WorldController);

// The map also works as the first scene.
void WorldController::OnCreate() {
    BaseAppController::LoadAppController();
}

void WorldController::OnInitialize() {
    for (const Ref<World>& world : worlds) world->Initialize(*this);
    eventIsland->Initialize(*this);
    CalculateWorldBounds();
}

void WorldController::CalculateWorldBounds() {
    // Starts afresh, so that an earlier, wider result cannot linger.
    worldMapBounds = {};
    for (const Ref<World>& world : worlds)
        for (const Ref<Island>& island : world->Islands()) worldMapBounds.Include(island->position());
    worldMapBounds.Include(eventIsland->position());
}

bool WorldController::ChangeSelection(BaseIsland* island) {
    if (!island || worldMapController->IsBlocked(*island)) return false;
    if (currentIsland) currentIsland->SetDeselected();
    worldMapController->ClosePopups();
    worldMapController->audio->PlayButtonSound();
    // A locked island still returns true and closes the pop-ups, but leaves nothing selected, so
    // there is no stage to play.
    currentIsland = island->state.isUnlocked ? island : nullptr;
    if (currentIsland) currentIsland->SetSelected();
    return true;
}

Ref<Island> WorldController::GetIsland(std::string_view islandID) const {
    for (const Ref<World>& world : worlds)
        for (const Ref<Island>& island : world->Islands())
            if (island->Name() == islandID) return island;
    return nullptr;
}

Ref<Island> WorldController::GetPreviousIsland(int worldID, int islandID) const {
    // Carried across worlds: the first island of the second world follows the last of the first
    // world, if that has islands. The very first island and an unknown pair both give null.
    Ref<Island> previous;
    for (const Ref<World>& world : worlds) {
        for (const Ref<Island>& island : world->Islands()) {
            if (world->id == worldID && island->id == islandID) return previous;
            previous = island;
        }
    }
    return nullptr;
}

}  // namespace game
