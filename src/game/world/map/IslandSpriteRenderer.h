#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/world/map/BaseIsland.h"
#include "game/world/map/WorldArtSettings.h"

namespace game {

// The sprites of one part of an island, coloured together.
class IslandSpriteRenderer : public GameBehaviour {
public:
    void SetColour(Color colour);
    void GetRequiredComponents() { spriteRenderers = GetObject().GetComponentsInChildren<SpriteRenderer>(); }

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        FIELDS(d, spriteRenderers);
    }

private:
    // All those at and below the object when left empty.
    std::vector<Ref<SpriteRenderer>> spriteRenderers;
};

}  // namespace game
