#pragma once

#include "game/Prelude.h"

namespace game {

// What a designer can set about the analytics.
struct AnalyticsSettings {
    // Minutes away after which a return counts as a new launch.
    int sessionTimeout = 5;

    static constexpr void Describe(auto& d) { FIELDS(d, sessionTimeout); }
};

}  // namespace game
