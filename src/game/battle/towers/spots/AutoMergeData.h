#pragma once

#include "game/Prelude.h"

namespace game {

// The pace of the stash's automatic merging.
struct AutoMergeData {
    static constexpr void Describe(auto& d) { FIELDS(d, autoMergeDelay); }

    // Seconds between two attempts.
    float autoMergeDelay = 0.3f;
};

}  // namespace game
