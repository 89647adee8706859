#pragma once

#include "game/Prelude.h"

namespace game {

// The pace of requests for a review. Despite the names, the counts are of cleared waves.
struct RateUsData {
    int minimumRuns = 10;
    int intervalRuns = 10;
    // The limit for the game's own dialog; 0 or less for none.
    int maxTries = 3;

    static constexpr void Describe(auto& d) { FIELDS(d, minimumRuns, intervalRuns, maxTries); }
};

}  // namespace game
