/*
 * Turns time away into money: a rate per minute, a share that shrinks with longer absence, then
 * boosts, pending earnings and a cap.
 */
#include "game/economy/rewards/OfflineIncome.h"

#include "game/economy/currency/WholeAmount.h"

namespace game {

BigValue OfflineIncome::PerMinute(int creepReward, float growthPerInvasion, int invasion, int creepsPerWave) {
    BigValue reward = creepReward;
    // With a reward of 10, growth of 2 and invasion 3, a creep pays 10 + 8 * 10 = 90. Invasion 0
    // pays the plain 10.
    if (invasion > 0) {
        const float growth =
            std::pow(growthPerInvasion, static_cast<float>(invasion)) * static_cast<float>(creepReward);
        // Endless invasions outgrow a float.
        reward += std::isfinite(growth) ? BigValue(growth) : BigValue::Pow(growthPerInvasion, invasion) * creepReward;
    }
    return WholeAmount(reward) * creepsPerWave;
}

BigValue OfflineIncome::Over(float seconds) const {
    const float minutes = std::floor(seconds / 60);
    const float horizon = std::floor(static_cast<float>(horizonSeconds) / 60);
    // Less than a whole minute earns nothing, and a zero horizon must not reach the division
    // below.
    if (minutes <= 0 || horizon <= 0) return 0;

    const float horizons = minutes / horizon;
    // At 100 per minute, full share and a horizon of 120 minutes, 60 minutes earn 100 * 0.75 * 60
    // = 4500. For 240 minutes the first 120 earn 6000 at half rate, and the second horizon adds
    // another 6000.
    const float averageRate = (Clamp01(1 - horizons) + 1) * 0.5f * share;
    const BigValue earned = WholeAmount(perMinute * averageRate * std::min(minutes, horizon) * multiplier);
    return horizons > 1 ? earned + earned * (horizons - 1) : earned;
}

float OfflineIncome::BoostMultiplier(bool towerBoost, bool moneyBoost, float moneyBoostMultiplier) {
    float multiplier = 1;
    if (towerBoost) multiplier *= 2;
    if (moneyBoost) multiplier *= moneyBoostMultiplier;
    return multiplier;
}

std::optional<BigValue> OfflineEarningsOnReturn(const OfflineReturn& away) {
    float seconds = away.secondsAway;
    if (seconds < static_cast<float>(away.secondsMinimum) && !away.pending) return std::nullopt;
    // Away for 600 seconds with 200 of boost left counts as 800; with 900 left it counts as 1200.
    if (away.moneyBoostLeft >= 0) seconds += std::min(away.moneyBoostLeft, seconds);
    const BigValue earned = away.income.Over(seconds);
    // The cap covers old and new together: 80 pending plus 50 earned under a cap of 100 leaves
    // 100.
    return BigValue::Min(away.pending ? *away.pending + earned : earned, away.cap);
}

}  // namespace game
