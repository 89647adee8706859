#include "game/battle/stage/balance/StageBalance.h"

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

BigValue StageBalance::GetRoulettePrice(int level) const {
    return WholeAmount(Power<double>(exponentCostRoulette, level) * costRouletteBase);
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
