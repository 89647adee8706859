#pragma once

#include "game/Prelude.h"

namespace game {

// How far the player has come with one island, saved under the island's id. The battle marks it completed and makes
// the next available; the map marks it unlocked and visited.
struct IslandState {
    static constexpr void Describe(auto& d) { FIELDS(d, isAvailable, isUnlocked, isVisited, isCompleted); }

    bool isAvailable = false;
    bool isUnlocked = false;
    bool isVisited = false;
    bool isCompleted = false;
};

}  // namespace game
