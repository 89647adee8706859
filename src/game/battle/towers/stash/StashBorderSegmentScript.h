#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

namespace game {

// One piece of the stash's frame, and the area that it encloses.
class StashBorderSegmentScript : public Component {
public:
    bool Contains(Vec2 point) const { return segmentCollider.Contains(GetObject().ToLocal(point)); }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, spriteRenderers, segmentCollider);
    }

    std::vector<Ref<SpriteRenderer>> spriteRenderers;
    // Around the segment's object.
    Rect segmentCollider;
};

}  // namespace game
