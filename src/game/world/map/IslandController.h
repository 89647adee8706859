/*
 * Holds the islands of one world and hands that world to each of them.
 */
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

    // The list stands under FIELDS rather than REQUIRED_FIELDS, so this check is what refuses an
    // empty one.
    void Check() const { Require(!islands.empty(), "a world needs at least one island"); }
    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, islands);
    }

    std::vector<Ref<Island>> islands;
};

}  // namespace game
