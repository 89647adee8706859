#pragma once

#include "game/Prelude.h"

namespace game {

// How the shop's gift chest can be had right now: not at all, for a video, or for nothing.
NAMED_ENUM(GiftLootboxState, Unavailable, RV, Free);

}  // namespace game
