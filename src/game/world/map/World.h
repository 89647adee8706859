/*
 * Ties a world's IDs to its island controller. Initializing the world passes the hub on to that
 * controller, whose own list is what Islands returns, so the reference lasts no longer than the
 * controller.
 */
#pragma once

#include "game/Prelude.h"
#include "game/world/map/Island.h"
#include "game/world/map/IslandController.h"

namespace game {

// A group of islands that share a palette.
class World : public WorldBehaviour {
public:
    using WorldID = game::WorldID;

    const std::vector<Ref<Island>>& Islands() const { return islandController->islands; }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, id, worldID, islandController);
    }

    int id = 0;
    WorldID worldID = WorldID::None;

protected:
    void OnInitialize() override { islandController->Initialize(*this); }

private:
    Ref<IslandController> islandController;
};

}  // namespace game
