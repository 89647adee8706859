#pragma once

#include "game/Prelude.h"
#include "game/world/map/EventIsland.h"
#include "game/world/map/Island.h"
#include "game/world/map/IslandController.h"
#include "game/world/map/World.h"
#include "game/world/map/WorldMapBounds.h"

namespace game {

// All the islands of the map, and which of them is selected.
class WorldController : public WorldBehaviour {
public:
    // False, changing nothing, for no island or a blocked one.
    bool ChangeSelection(BaseIsland* island);
    // By its object's name; never the event island.
    Ref<Island> GetIsland(std::string_view islandID) const;
    Ref<Island> GetPreviousIsland(int worldID, int islandID) const;
    void CalculateWorldBounds();

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, worlds, eventIsland);
    }

    Ref<EventIsland> eventIsland;
    // Never a locked one.
    Ref<BaseIsland> currentIsland;
    WorldMapBounds worldMapBounds;

protected:
    void OnCreate() override;
    void OnInitialize() override;

private:
    std::vector<Ref<World>> worlds;
};

}  // namespace game
