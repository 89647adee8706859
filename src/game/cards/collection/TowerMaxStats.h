#pragma once

#include "game/Prelude.h"
#include "game/cards/collection/MaxStats.h"

namespace game {

// The best statistics of each tower family, which the card screens measure their bars against.
struct TowerMaxStats {
    // Tower families name their maxima by these fields.
    static constexpr void Describe(auto& d) {
        FIELDS(d, multiplierStatisticCard, stcStats, dotStats, freezeStats, splashStats, aBStats, antiAirStats);
    }

    float multiplierStatisticCard = 10;
    MaxStats stcStats;
    MaxStats dotStats;
    MaxStats freezeStats;
    MaxStats splashStats;
    MaxStats aBStats;
    MaxStats antiAirStats;
};

}  // namespace game
