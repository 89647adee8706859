#pragma once

#include "game/Prelude.h"

namespace game {

// The strength or pattern of a vibration.
NAMED_ENUM(HapticFeedback, Light = 1, Medium = 2, Heavy = 3, Success = 4, Warning = 5, Error = 6, SelectionChange = 7);

}  // namespace game
