#pragma once

#include "game/Prelude.h"
#include "game/base/values/BigValue.h"
#include "game/base/values/Percentage.h"
#include "game/battle/stage/balance/Wave.h"

namespace game {

// The balance of one island: its stretch of the global waves, which enemies come and how fast, what they pay
// and what towers cost.
struct StageBalance {
    // Global, zero-based and inclusive.
    int stageStartWave = -1;
    int stageEndWave = -1;
    float curveDifficultySteepness = 0.75f;
    Curve curveDifficultyInvasion;
    // The last wave of each invasion is its boss.
    int invasionWaveCount = 3;
    // These three only estimate the offline income.
    float invasionEnemyIncrease = 0.1f;
    int maximumWaveEnemyCount = 30;
    int waveEnemyCount = 10;

    // The order in which kinds of enemy come: see WaveComposition.
    int waveFirstTypeEnemyUnlock = 4;
    int intervalWaveTypeEnemyUnlock = 4;
    int offsetWaveEnemy = 3;
    float seedWave = 1.2365f;
    int seedIntervalA = 2;
    int seedIntervalB = 3;
    // Empty for the game's common list.
    std::vector<Wave> enemyTypes;

    // Seconds between waves, and between the creeps of one.
    float timeWaveInterval = 3;
    float timeEnemyInterval = 0.5f;
    float speedEnemy = 1.5f;
    float speedBoss = 1.5f;

    int startMoneyPlayer = 20;
    int costRouletteBase = 10;
    float exponentCostRoulette = 1.25f;
    int rewardMoneyEnemyBase = 2;
    float exponentMoneyEnemy = 1.5f;
    float exponentMoneyBoss = 1.1f;

    int lifeFirstRoundEnemyBase = 12;
    int lifeFirstRoundAddZeroes = 0;
    int lifeMaxEnemyBase = 15;
    int lifeAddZeroes = 0;
    // The boss factor of the first island's early invasions.
    float exponentLifeBoss = 10;
    // The share of a hit that a creep takes from the family it resists.
    Percentage percentageResistance;
    int healthBossBase = 100;
    float exponentHealthBoss = 1.05f;
    // A boss has this much health per creep of its wave.
    float multiplierDynamicHealthBoss = 1.05f;

    int GetEnemyWaveCount(int invasion) const;
    BigValue GetInvasionMinimumHealth(int invasion) const;
    // The level is the one-based invasion.
    BigValue GetRoulettePrice(int level) const;
    // The same, worked out afresh.
    static BigValue RoulettePrice(float exponent, int base, int level);
    // Before boosts and tower bonuses. A boss pays for all the creeps of its wave.
    BigValue GetKillMoney(int invasion, bool isBoss, int enemyCount) const;

    void Check() const;
    static constexpr void Describe(auto& d) {
        FIELDS(d, stageStartWave, stageEndWave, curveDifficultySteepness, curveDifficultyInvasion, invasionWaveCount);
        FIELDS(d, invasionEnemyIncrease, maximumWaveEnemyCount, waveEnemyCount);
        FIELDS(d, waveFirstTypeEnemyUnlock, intervalWaveTypeEnemyUnlock, offsetWaveEnemy, seedWave, seedIntervalA);
        FIELDS(d, seedIntervalB, enemyTypes, timeWaveInterval, timeEnemyInterval, speedEnemy, speedBoss);
        FIELDS(d, startMoneyPlayer, costRouletteBase, exponentCostRoulette);
        FIELDS(d, rewardMoneyEnemyBase, exponentMoneyEnemy, exponentMoneyBoss);
        FIELDS(d, lifeFirstRoundEnemyBase, lifeFirstRoundAddZeroes, lifeMaxEnemyBase, lifeAddZeroes, exponentLifeBoss);
        FIELDS(d, percentageResistance, healthBossBase, exponentHealthBoss, multiplierDynamicHealthBoss);
    }

private:
    struct KeptPrice {
        int level;
        std::uint32_t exponent;
        int base;
        BigValue price;
    };
    mutable std::optional<KeptPrice> lastRoulettePrice;
};

}  // namespace game
