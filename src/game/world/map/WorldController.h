#pragma once

#include "game/Prelude.h"
#include "game/world/map/EventIsland.h"
#include "game/world/map/Island.h"

namespace game {

// The islands of one world, in play order.
class IslandController : public WorldBehaviour {
public:
    using WorldBehaviour::Initialize;
    void Initialize(World& world);

    void Check() const { Require(!islands.empty(), "a world needs at least one island"); }
    static void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, islands);
    }

    std::vector<Ref<Island>> islands;
};

// A group of islands that share a palette.
class World : public WorldBehaviour {
public:
    using WorldID = game::WorldID;

    const std::vector<Ref<Island>>& Islands() const { return islandController->islands; }

    static void Describe(auto& d) {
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

// The rectangle that a dragged camera keeps to. It starts inside out, so that the first point sets all four sides.
struct WorldMapBounds {
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    void Include(Vec2 point);
    Vec2 Clamp(Vec2 point) const { return glm::clamp(point, Vec2(left, bottom), Vec2(right, top)); }

    float top = -kInfinity;
    float right = -kInfinity;
    float bottom = kInfinity;
    float left = kInfinity;
};

// All the islands of the map, and which of them is selected.
class WorldController : public WorldBehaviour {
public:
    // False, changing nothing, for no island or a blocked one.
    bool ChangeSelection(BaseIsland* island);
    // By its object's name; never the event island.
    Ref<Island> GetIsland(std::string_view islandID) const;
    Ref<Island> GetPreviousIsland(int worldID, int islandID) const;
    void CalculateWorldBounds();

    static void Describe(auto& d) {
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
