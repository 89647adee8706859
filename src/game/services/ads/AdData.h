#pragma once

#include "game/Prelude.h"

namespace game {

// Timing of the interstitials.
struct AdData {
    struct InterStitialData {
        static void Describe(auto& d) { FIELDS(d, showDelay); }

        float showDelay = 0.4f;
    };

    static void Describe(auto& d) { FIELDS(d, interstitials); }

    InterStitialData interstitials;
};

}  // namespace game
