#pragma once

#include "game/Prelude.h"

namespace game {

// Where a burst of a creep's colour goes off.
struct EnemyInfo {
    Vec2 position{0};
    Color color;
};

}  // namespace game
