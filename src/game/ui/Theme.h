#pragma once

#include "game/Prelude.h"

namespace game {

// The colour set of the battle's look.
struct Theme {
    Color stashColor;
    Color towerSpotColor;
    Color path;
    Color pathEdge;
    Color background;
    Color overlayColor = Color::Black();
    Color overlayTextColor = Color::Black();

    static constexpr void Describe(auto& d) {
        FIELDS(d, stashColor, towerSpotColor, path, pathEdge, background, overlayColor, overlayTextColor);
    }
};

}  // namespace game
