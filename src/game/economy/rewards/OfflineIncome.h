#pragma once

#include "game/Prelude.h"
#include "game/base/values/BigValue.h"

namespace game {

// What an island earns while the player is away. The rate falls from full to half on the way to the
// horizon, and stays at half beyond it.
struct OfflineIncome {
    // What one wave's creeps pay, which stands for a minute of play.
    static BigValue PerMinute(int creepReward, float growthPerInvasion, int invasion, int creepsPerWave);

    BigValue Over(float seconds) const;

    BigValue perMinute;
    // The part of `perMinute` that is paid, 0..1.
    float share = 1;
    int horizonSeconds = 0;
    float multiplier = 1;
};

}  // namespace game
