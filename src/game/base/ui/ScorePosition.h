#pragma once

#include "game/Prelude.h"

namespace game {

// Points, and where they were scored.
struct ScorePosition {
    Vec2 position{0};
    int amount = 0;
};

using ScorePositionEvent = Event<ScorePosition>;

}  // namespace game
