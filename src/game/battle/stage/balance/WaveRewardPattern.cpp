/*
 * Enforces that each reward gap moves the wave number forwards, never standing still.
 */
#include "game/battle/stage/balance/WaveRewardPattern.h"

namespace game {

void WaveRewardPattern::Check() const {
    for (const int gap : wavePattern) Require(gap > 0, "every gap of wavePattern must be above 0");
}

}  // namespace game
