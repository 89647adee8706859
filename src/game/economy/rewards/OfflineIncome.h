#pragma once

#include "game/Prelude.h"
#include "game/base/values/BigValue.h"

namespace game {

// What an island earns while the player is away. The rate falls from full to half on the way to the
// horizon, and stays at half beyond it.
struct OfflineIncome {
    // What one wave's creeps pay, which stands for a minute of play.
    static BigValue PerMinute(int creepReward, float growthPerInvasion, int invasion, int creepsPerWave);

    // The tower boost doubles what is earned away, the money boost multiplies it by its own multiplier.
    static float BoostMultiplier(bool towerBoost, bool moneyBoost, float moneyBoostMultiplier);

    BigValue Over(float seconds) const;

    BigValue perMinute;
    // The part of `perMinute` that is paid, 0..1.
    float share = 1;
    int horizonSeconds = 0;
    float multiplier = 1;
};

// The player's return to an island after time away.
struct OfflineReturn {
    OfflineIncome income;
    float secondsAway = 0;
    // Shorter absences earn nothing, unless earnings are still waiting.
    int secondsMinimum = 0;
    // What a money boost had left; the time it covered counts twice. Below 0 when there was none.
    float moneyBoostLeft = -1;
    // Earned on an earlier return and not yet collected.
    std::optional<BigValue> pending;
    // The most that may wait, whatever the time away.
    BigValue cap;
};

// What waits for the player now; nothing when the absence was too short and nothing was waiting.
std::optional<BigValue> OfflineEarningsOnReturn(const OfflineReturn& away);

}  // namespace game
