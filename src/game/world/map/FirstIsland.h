#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/world/map/BaseIsland.h"
#include "game/world/map/Island.h"
#include "game/world/map/IslandSpriteRenderer.h"
#include "game/world/map/WorldArtSettings.h"

namespace game {

// Where every player starts, open from the beginning.
class FirstIsland : public Island {
protected:
    bool IsFirstIsland() const override { return true; }
};

}  // namespace game
