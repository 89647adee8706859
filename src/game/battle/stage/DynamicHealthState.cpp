/*
 * Wins per loss, capped at 1: 3 wins and 4 losses give 0.75, and no losses give 1.
 */
#include "game/battle/stage/DynamicHealthState.h"

namespace game {

float DynamicHealthState::winRatio() const {
    return totalLosses == 0 ? 1 : std::min(static_cast<float>(totalWins) / static_cast<float>(totalLosses), 1.0f);
}

}  // namespace game
