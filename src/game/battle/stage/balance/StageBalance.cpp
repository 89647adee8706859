#include "game/battle/stage/balance/StageBalance.h"

#include <cstring>

#include "engine/math/Portable.h"
#include "game/battle/stage/balance/GameBalance.h"
#include "game/economy/currency/WholeAmount.h"

namespace game {

int StageBalance::GetEnemyWaveCount(int invasion) const {
    return CountCreeps(waveEnemyCount, invasionEnemyIncrease, maximumWaveEnemyCount, invasion);
}

BigValue StageBalance::GetInvasionMinimumHealth(int invasion) const {
    if (invasion == 0) return BigValue::FromRaw(lifeFirstRoundEnemyBase, lifeFirstRoundAddZeroes);
    // A damaged save can name any invasion.
    constexpr int kLastGrowth = 10'000;
    BigValue health = lifeMaxEnemyBase;
    for (int i = 1; i <= std::min(invasion, kLastGrowth); ++i)
        health += health * (curveDifficultySteepness * static_cast<float>(i));
    return BigValue::FromRaw(health.CoreValue(), health.CoreExponent() + lifeAddZeroes);
}

namespace {

// The plain power is what small amounts are pinned to; it runs out of range long before the endless invasions do.
template <class Number>
BigValue Power(Number base, int power) {
    const Number plain = static_cast<Number>(portable::Pow(base, power));
    return std::isfinite(plain) ? BigValue(plain) : BigValue::Pow(base, power);
}

}  // namespace

BigValue StageBalance::RoulettePrice(float exponent, int base, int level) {
    return WholeAmount(Power<double>(exponent, level) * base);
}

// The stash's button asks for the price every frame, at a level that changes only when a tower is bought, so the last
// answer is kept with everything it was worked out from. The exponent is compared by its bits, so that only the very
// same number counts as unchanged; they are copied, since the browser's library has no std::bit_cast.
BigValue StageBalance::GetRoulettePrice(int level) const {
    std::uint32_t exponent = 0;
    std::memcpy(&exponent, &exponentCostRoulette, sizeof exponent);
    if (!lastRoulettePrice || lastRoulettePrice->level != level || lastRoulettePrice->exponent != exponent ||
        lastRoulettePrice->base != costRouletteBase)
        lastRoulettePrice = {level, exponent, costRouletteBase,
                             RoulettePrice(exponentCostRoulette, costRouletteBase, level)};
    return lastRoulettePrice->price;
}

BigValue StageBalance::GetKillMoney(int invasion, bool isBoss, int enemyCount) const {
    BigValue money = rewardMoneyEnemyBase;
    if (invasion > 0) money += money * Power(exponentMoneyEnemy, invasion + 1);
    if (isBoss) money *= exponentMoneyBoss * static_cast<float>(enemyCount);
    return WholeAmount(money);
}

void StageBalance::Check() const {
    Require(invasionWaveCount >= 3, "invasionWaveCount must be at least 3");
    Require(seedIntervalA > 0 && seedIntervalB > 0, "seedIntervalA and seedIntervalB must be above 0");
    Require(intervalWaveTypeEnemyUnlock > 0, "intervalWaveTypeEnemyUnlock must be above 0");
    Require(speedEnemy > 0 && speedBoss > 0, "speedEnemy and speedBoss must be above 0");
}

}  // namespace game
