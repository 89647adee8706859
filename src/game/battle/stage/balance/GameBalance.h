#pragma once

#include "game/Prelude.h"
#include "game/battle/stage/balance/DynamicHealth.h"
#include "game/battle/stage/balance/WaveRewards.h"

namespace game {

// The drop chances, cool-downs in seconds and rewards of the bags that killed creeps leave.
struct BonusPickupBalance {
    Percentage moneyBagDropChance{10};
    Percentage towerBagDropChance{10};
    Percentage mediumCurrencyBagDropChance{5};
    float moneyBagCooldownTime = 120;
    float towerBagCooldownTime = 120;
    float mediumCurrencyBagCooldownTime = 1800;
    // In tower prices.
    int moneyBagReward = 10;
    // In tower levels.
    int rouletteBagReward = 4;
    int mediumCurrencyBagReward = 200;

    static constexpr void Describe(auto& d) {
        FIELDS(d, moneyBagDropChance, towerBagDropChance, mediumCurrencyBagDropChance);
        FIELDS(d, moneyBagCooldownTime, towerBagCooldownTime, mediumCurrencyBagCooldownTime);
        FIELDS(d, moneyBagReward, rouletteBagReward, mediumCurrencyBagReward);
    }
};

// The balance that holds on every island. What differs between islands is in StageBalance.
struct GameBalance {
    using WaveRewards = game::WaveRewards;
    using BonusPickupBalance = game::BonusPickupBalance;

    struct ArmoredData {
        // The share of a hit that gets through armour.
        Percentage resistance{75};

        static constexpr void Describe(auto& d) { FIELDS(d, resistance); }
    };

    struct EnemyTypeData {
        ArmoredData armored;

        static constexpr void Describe(auto& d) { FIELDS(d, armored); }
    };

    int secondsMinimumOffline = 1800;
    int secondsMaximumOffline = 14400;
    Percentage percentageOfflineEarnings;
    // The most that can wait to be claimed, in tower prices.
    int offlineEarningTowerCap = 100;

    float curveDifficultySteepness = 0.75f;
    Curve curveDifficultyInvasion;
    int invasionWaveCount = 3;
    float invasionWaveIncrease = 0.25f;
    int invasionWaveMaximum = 10;
    float invasionEnemyIncrease = 0.1f;
    int maximumWaveEnemyCount = 30;
    int waveEnemyCount = 10;
    // Only for a first island imported from the earliest saves.
    int startMoneyPlayer = 20;

    float lengthSlowEnemy = 1.5f;
    // Boss health by invasion alone, whatever the wave's creeps have.
    bool useNewBossHealth = false;
    // Seconds for which a slowed or stunned boss shrugs off both.
    float BossImmuneCooldown = 0;
    EnemyTypeData enemies;
    std::shared_ptr<DynamicHealth> dynamicHealth = std::make_shared<DynamicHealth>();

    float speedTowerAttack = 0.1f;
    // Damage grows by this factor with each tower level.
    float multiplierDamageTower = 2.1f;

    int experienceFirstLevel = 20;
    int experiencePlayerBase = 20;
    float exponentExperiencePlayer = 1.75f;
    // Past this level the cost of a level grows by a fixed amount.
    int experienceFlatAfter = std::numeric_limits<int>::max();
    int experienceFlatAmount = 100;

    WaveRewards waves;
    BonusPickupBalance bonusPickup;

    int GetEnemyWaveCount(int invasion) const;
    int GetInvasionWaveCount(int count, bool clamp) const;
    BigValue GetTotalExperienceNeeded(int level) const;

    void Check() const;
    static constexpr void Describe(auto& d) {
        FIELDS(d, secondsMinimumOffline, secondsMaximumOffline, percentageOfflineEarnings, offlineEarningTowerCap);
        FIELDS(d, curveDifficultySteepness, curveDifficultyInvasion, invasionWaveCount, invasionWaveIncrease);
        FIELDS(d, invasionWaveMaximum, invasionEnemyIncrease, maximumWaveEnemyCount, waveEnemyCount, startMoneyPlayer);
        FIELDS(d, lengthSlowEnemy, useNewBossHealth, BossImmuneCooldown, enemies, dynamicHealth);
        FIELDS(d, speedTowerAttack, multiplierDamageTower, waves, bonusPickup);
        FIELDS(d, experienceFirstLevel, experiencePlayerBase, exponentExperiencePlayer, experienceFlatAfter,
               experienceFlatAmount);
    }
};

// The number of creeps in a wave, which both kinds of balance work out alike.
int CountCreeps(int base, float increasePerInvasion, int maximum, int invasion);

}  // namespace game
