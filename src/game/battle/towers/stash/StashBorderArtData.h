#pragma once

#include "game/Prelude.h"

namespace game {

// The colours of the stash's frame, and the badges that say that it merges by itself.
struct StashBorderArtData {
    static constexpr void Describe(auto& d) { FIELDS(d, startColour, bumpColour, autoMergeTimed, autoMergePermanent); }

    Color startColour = Color::Hex(0x8b9ea3);
    Color bumpColour = Color::Hex(0xff2222);
    Ref<Object> autoMergeTimed;
    Ref<Object> autoMergePermanent;
};

}  // namespace game
