#pragma once

#include "game/Prelude.h"

namespace game {

class ISaveController;

struct IslandSetup {
    static constexpr void Describe(auto& d) { REQUIRED_FIELDS(d, islandID, stageID); }

    // The island's object on the map, and the key of its saved state.
    std::string islandID;
    std::string stageID;
};

// The islands in play order, with the stage that each stands for. The battle and the map hold the same table.
// Lookups answer null or -1 for what is not in it.
class WorldMapSetup : public Component {
public:
    int GetOrderIDByStage(std::string_view stageID) const { return IndexOf(&IslandSetup::stageID, stageID); }
    int GetOrderIDByIsland(std::string_view islandID) const { return IndexOf(&IslandSetup::islandID, islandID); }
    const IslandSetup* GetIslandSetupByStage(std::string_view id) const { return At(GetOrderIDByStage(id)); }
    const IslandSetup* GetIslandSetupByIsland(std::string_view id) const { return At(GetOrderIDByIsland(id)); }
    const IslandSetup* GetPreviousIslandByStage(std::string_view id) const { return At(GetOrderIDByStage(id) - 1); }
    const IslandSetup* GetPreviousIslandByIsland(std::string_view id) const { return At(GetOrderIDByIsland(id) - 1); }
    // After an unknown id comes the first island.
    const IslandSetup* GetNextIslandByStage(std::string_view id) const { return At(GetOrderIDByStage(id) + 1); }
    const IslandSetup* GetNextIslandByIsland(std::string_view id) const { return At(GetOrderIDByIsland(id) + 1); }

    // An island has been earned that the player has not yet seen unlock.
    bool HasNewlyUnlockedStage(const ISaveController& secureSave) const;

    void Check() const { Require(!islands.empty(), "there must be at least one island"); }
    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, islands);
    }

    std::vector<IslandSetup> islands;

private:
    int IndexOf(std::string IslandSetup::*field, std::string_view id) const;
    const IslandSetup* At(int index) const;
};

}  // namespace game
