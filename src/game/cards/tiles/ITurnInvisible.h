#pragma once

#include "game/Prelude.h"

namespace game {

class CardState;

// A tile that the card inspection can lift out of its place: it hides while an enlarged copy stands in for it.
class ITurnInvisible {
public:
    virtual ~ITurnInvisible() = default;

    virtual std::uint32_t Added() const = 0;
    virtual const std::shared_ptr<CardState>& GetCardState() const = 0;
    virtual void SetInvisible(bool invisible) = 0;
};

// A pooled tile comes back under the parent it last had.
inline void PlaceTile(Object& tile, Object& parent, float scale) {
    tile.SetParent(&parent, false);
    tile.SetAsLastSibling();
    tile.SetLocalScale(scale);
}

}  // namespace game
