/*
 * Works out creep and boss health from a saved minimum that is scaled by the progress within an
 * invasion. A Create method fills the record first, the getters then read it without changing it,
 * and EaseAfterLoss and CompleteRound move the minimum down or up between fights. All of them
 * share the one record passed in by reference, so a change shows in the next health asked for.
 */
#include "game/battle/stage/CreepHealth.h"

#include "game/battle/stage/balance/DynamicHealth.h"
#include "game/battle/stage/balance/GameBalance.h"
#include "game/battle/stage/balance/StageBalance.h"

namespace game {

float CreepHealth::Difficulty() const {
    const float invasion = static_cast<float>(progress.invasion);
    // The wave's share of the invasion, counted from 0: wave 5 of 11 gives 5 / 10 = 0.5, and the
    // last wave gives 1.
    const float waves = 1 / static_cast<float>(progress.invasionWaveCount - 1) * static_cast<float>(progress.wave);
    return gameBalance.curveDifficultySteepness * invasion + waves * balance.curveDifficultySteepness +
           balance.curveDifficultyInvasion.Evaluate(waves);
}

BigValue CreepHealth::EstimateHealth() const {
    const BigValue base = balance.GetInvasionMinimumHealth(progress.invasion);
    // The whole addition is multiplied by the invasion number, so invasion 0 gets exactly the
    // base, whatever its wave.
    return base + base * (balance.curveDifficultySteepness * static_cast<float>(progress.invasion)) * Difficulty();
}

void CreepHealth::CreateFromPreviousStage(const DynamicHealthState& previous) {
    // A lower win ratio reads the adjustment further along its range: a ratio of 0.25 reads it at
    // 0.75, and the result is the share taken off the old minimum.
    const float kept = 1 - settings.adjustment.Lerp(1 - previous.winRatio());
    record.minimumHealth = previous.minimumHealth * kept;
}

void CreepHealth::CreateFromLevelData() {
    record.minimumHealth = EstimateHealth();
    record.percentageRef = 1;
    record.calculatedFromTowerSetup = false;
}

void CreepHealth::CreateFromTowerDamage(const BigValue& ground, const BigValue& air) {
    record.minimumHealth = ground * settings.hitsRequired;
    record.minimumHealthAntiAir = air * settings.hitsRequired;
    // From here on WantsTowerDamage is false, so the towers are not asked for again.
    record.calculatedFromTowerSetup = true;
}

void CreepHealth::CreateFromStartHealth() {
    record.minimumHealth = settings.startHealth;
    record.percentageRef = 1;
}

float CreepHealth::DynamicPercentage() const {
    return settings.percentage.Lerp(record.percentageRef);
}

float CreepHealth::HealthGrowth(float invasionProgress) const {
    const Curve& curve = gameBalance.curveDifficultyInvasion;
    return 1 + DynamicPercentage() * (settings.useInvasionCurve ? curve.Evaluate(invasionProgress) : invasionProgress);
}

BigValue CreepHealth::GetEnemyHealth(TowerType resistance, bool isBoss) const {
    // Only a stage whose health was taken from the towers has a figure of its own for flyers.
    const bool hasOwnFigure = resistance == TowerType::AIR && !isBoss && MinimumHealthAntiAir() != 0;
    // Full growth comes one wave before the last: with 10 waves, wave 8 gives 8 / 8 = 1, and wave
    // 9 is capped there.
    const float wave =
        std::min(static_cast<float>(progress.wave) / static_cast<float>(progress.invasionWaveCount - 2), 1.0f);
    return (hasOwnFigure ? MinimumHealthAntiAir() : MinimumHealthCombined()) * HealthGrowth(wave);
}

BigValue CreepHealth::GetBossHealth(const BigValue& enemyHealth, int enemyCount) const {
    if (gameBalance.useNewBossHealth)
        return BigValue::Pow(balance.exponentHealthBoss, progress.invasion) * balance.healthBossBase;
    return enemyHealth * (balance.multiplierDynamicHealthBoss * static_cast<float>(enemyCount));
}

bool CreepHealth::IsEasingDue() const {
    return record.waveLosses >= settings.lossAdjustment;
}

void CreepHealth::EaseAfterLoss() {
    record.minimumHealth *= 1 - settings.lossAdjustmentPercentage.chance;
}

void CreepHealth::CompleteRound() {
    // Taken before percentageRef changes, so the minimum grows at the rate the finished invasion
    // was played with.
    const float growth = HealthGrowth(1);
    record.minimumHealth *= growth;
    record.minimumHealthAntiAir *= growth;

    const auto lossMax = static_cast<float>(settings.lossMax);
    // Fewer losses mean faster growth next time: 1 loss with a maximum of 4 gives 0.75, and 4 or
    // more give 0.
    record.percentageRef = lossMax > 0 ? std::max(1 - static_cast<float>(record.waveLosses) / lossMax, 0.0f) : 0;
    record.changedStage = false;
    record.waveLosses = 0;
}

}  // namespace game
