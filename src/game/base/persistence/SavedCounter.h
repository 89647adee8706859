#pragma once

#include <algorithm>

namespace game {

// Brings a count of waves or bosses from a save into a range that play never leaves. The rules add to these
// counts and loop over them, so a damaged one could overflow or hang the game.
constexpr int ClampSavedCounter(int count) {
    constexpr int kLargest = 1'000'000;
    return std::clamp(count, 0, kLargest);
}

}  // namespace game
