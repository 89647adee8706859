#pragma once

#include "game/Prelude.h"
#include "game/base/identity/TowerType.h"
#include "game/base/values/BigValue.h"
#include "game/battle/stage/StageState.h"

namespace game {

struct DynamicHealth;
struct GameBalance;
struct StageBalance;

// The health of an island's creeps, and how it follows the player's strength: the numbers saved in the island's
// record, grown after every boss and eased after repeated losses, under the rules of the balance in use. It reads
// and writes only what it is given, so the stage hands it its record, its balances and where the battle stands.
class CreepHealth {
public:
    // Where the battle stands, which the health grows with.
    struct Progress {
        int invasion = 0;
        // Within the invasion.
        int wave = 0;
        int invasionWaveCount = 0;
    };

    CreepHealth(DynamicHealthState& record, const DynamicHealth& settings, const StageBalance& balance,
                const GameBalance& gameBalance, Progress progress)
        : record(record), settings(settings), balance(balance), gameBalance(gameBalance), progress(progress) {}

    const BigValue& MinimumHealth() const { return record.minimumHealth; }
    const BigValue& MinimumHealthAntiAir() const { return record.minimumHealthAntiAir; }
    BigValue MinimumHealthCombined() const { return MinimumHealth() + MinimumHealthAntiAir(); }
    float DynamicPercentage() const;
    // Rises with the invasions, and with the waves of each.
    float Difficulty() const;
    // The current wave's health by the balance alone.
    BigValue EstimateHealth() const;
    // Of a creep of the current wave.
    BigValue GetEnemyHealth(TowerType resistance, bool isBoss) const;
    BigValue GetBossHealth(const BigValue& enemyHealth, int enemyCount) const;

    // The ways a new island gets its numbers: from the island before it, from the balance's estimate, and a frame
    // later from the damage per second of the towers that stand on it.
    void CreateFromPreviousStage(const DynamicHealthState& previous);
    void CreateFromLevelData();
    // False when the numbers already came from the towers.
    bool WantsTowerDamage() const { return !record.calculatedFromTowerSetup; }
    void CreateFromTowerDamage(const BigValue& ground, const BigValue& air);
    // The first island's start, from the settings' fixed health.
    void CreateFromStartHealth();

    void AddWaveLoss() { ++record.waveLosses; }
    // True once enough waves have been lost since the last boss for every further loss to ease the health.
    bool IsEasingDue() const;
    void EaseAfterLoss();
    // Grows the health after a defeated boss.
    void CompleteRound();

private:
    // The factor on the minimum health, for an invasion that is 0..1 of the way to its boss.
    float HealthGrowth(float invasionProgress) const;

    DynamicHealthState& record;
    const DynamicHealth& settings;
    const StageBalance& balance;
    const GameBalance& gameBalance;
    Progress progress;
};

}  // namespace game
