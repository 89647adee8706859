/*
 * Works out how many creeps and waves come and how much experience a level needs; growth by
 * invasion is floored to whole numbers.
 */
#include "game/battle/stage/balance/GameBalance.h"

namespace game {

int CountCreeps(int base, float increasePerInvasion, int maximum, int invasion) {
    // 10 creeps growing by 0.1 per invasion are 12 at invasion 25, as 2.5 is floored.
    return std::min(base + FloorToInt(increasePerInvasion * static_cast<float>(invasion)), maximum);
}

int GameBalance::GetEnemyWaveCount(int invasion) const {
    return CountCreeps(waveEnemyCount, invasionEnemyIncrease, maximumWaveEnemyCount, invasion);
}

int GameBalance::GetInvasionWaveCount(int count, bool clamp) const {
    const int waveCount = invasionWaveCount + FloorToInt(invasionWaveIncrease * static_cast<float>(count));
    return clamp ? std::min(waveCount, invasionWaveMaximum) : waveCount;
}

BigValue GameBalance::GetTotalExperienceNeeded(int level) const {
    BigValue total = experienceFirstLevel;
    for (int i = 1; i <= std::min(level, experienceFlatAfter); ++i)
        total += (BigValue::Pow(exponentExperiencePlayer, i) + 1) * experiencePlayerBase;
    if (level <= experienceFlatAfter) return total;
    const int halfStep = experienceFlatAmount / 2;
    // Sums the flat part without a loop: each level costs its own number times the flat amount.
    // With flat level 10 and amount 100, level 12 adds 1100 + 1200 = 2 * 50 * 23.
    return total + BigValue(level - experienceFlatAfter) * halfStep * (1.0 + experienceFlatAfter + level);
}

void GameBalance::Check() const {
    Require(waveEnemyCount > 0 && maximumWaveEnemyCount > 0, "a wave needs at least one creep");
    Require(dynamicHealth != nullptr, "dynamicHealth must be given");
}

}  // namespace game
