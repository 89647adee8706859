#pragma once

#include "game/Prelude.h"

namespace game {

// Where a tower stands in its round of charging and firing. Its modules show it.
enum class TowerFireState { Spawning, Upgrading, InStash, Charging, Ready, Firing };

}  // namespace game
