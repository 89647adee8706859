/*
 * Holds the delay setting for interstitials, nested one level down, with 0.4 as the default when
 * nothing else is given.
 */
#pragma once

#include "game/Prelude.h"

namespace game {

// Timing of the interstitials.
struct AdData {
    struct InterStitialData {
        static constexpr void Describe(auto& d) { FIELDS(d, showDelay); }

        float showDelay = 0.4f;
    };

    static constexpr void Describe(auto& d) { FIELDS(d, interstitials); }

    InterStitialData interstitials;
};

}  // namespace game
