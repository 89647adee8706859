/*
 * Runs beside the battle loop as a coroutine that wakes at intervals, looks for the Spawning
 * state, puts out one wave and hands the loop on to Fighting. A wave is either a row of equal
 * creeps or a single boss. Loop and spawner meet in shared fields: a raised lostWaves or a set
 * abortSpawning cuts a row short, and isOnHold pauses it.
 */
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/balance/WaveInfo.h"
#include "game/battle/stage/creeps/EnemyController.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/hub/GameSettings.h"
#include "game/services/analytics/Analytics.h"
#include "game/tutorial/TutorialGates.h"
#include "game/ui/screens/InfoScript.h"

namespace game {

// How LevelManagerScript puts a wave on the path.

namespace {

// A wave can start this many seconds late, as the state is only looked at between these waits.
constexpr float kPollInterval = 2.5f;
constexpr float kHoldInterval = 0.5f;
// How many entries of the settings' list of introductions count as seen.
constexpr std::string_view kEnemyInfoShown = "EnemyInfoShown";

// Takes the starting life before the maximum, as SpawnBoss does but SpawnEnemy does not; both are
// BigValue, so a swap would compile.
CreepScript::State NewCreep(const StageScript& stage, const BigValue& startLife, const BigValue& maxLife) {
    CreepScript::State state;
    state.ID = EnemyController::IDCount();
    state.path = stage.CurrentPath();
    state.lifeCurrent = startLife;
    state.lifeMaximum = maxLife;
    return state;
}

}  // namespace

// The stage knows its waves; these ask it.
Wave LevelManagerScript::GetWaveResistance(const StageScript& stage) const {
    return stage.CurrentWaveKind();
}

std::vector<Wave> LevelManagerScript::GenerateInvasionTrack(const StageScript& stage) const {
    return stage.InvasionKinds(1);
}

std::vector<Wave> LevelManagerScript::GenerateWavesForTopUI(const StageScript& stage) const {
    return stage.InvasionKinds(2);
}

bool LevelManagerScript::IsReadyToSpawn() const {
    return currentState == LevelState::Spawning && !controllers->run.IsGameOver() &&
           !controllers->run.GameOnHoldOrTutorial() && CanContinueIndicators();
}

Task LevelManagerScript::EnemySpawner() {
    // The wait sits in the loop's step, so the continue below waits too instead of spinning.
    for (;; co_await Seconds{kPollInterval}) {
        if (!IsReadyToSpawn()) continue;
        const int lostBefore = lostWaves;
        co_await SpawnWave();
        // An abort is spent on one wave; left set, it would stop the next before its first creep.
        abortSpawning = false;
        // After a loss the loop has moved on by itself.
        if (lostWaves == lostBefore) ChangeState(LevelState::Fighting);
    }
}

Task LevelManagerScript::SpawnWave() {
    const StageScript& stage = Stage();
    const Wave kind = stage.CurrentWaveKind();
    PushEnemyInfo(kind, stage.IsBossWave());
    if (abortSpawning) co_return;

    const int count = gameSettings().GetEnemyWaveCount(stage.Invasion());
    if (stage.IsBossWave()) {
        // One boss stands in for the whole wave, so the creep count goes into its health and its
        // multiplier.
        const BigValue health = stage.GetBossHealth(stage.GetEnemyHealth(kind.resistance, true), count);
        SpawnBoss(count, health, health);
        co_return;
    }

    const BigValue health = stage.GetEnemyHealth(kind.resistance, false);
    const float interval = stage.currentBalance->timeEnemyInterval;
    const int lostBefore = lostWaves;
    // Only a spawned creep counts; a hold just waits and tests again. A count of 3 gives three
    // creeps and three intervals, the last one passing before the state becomes Fighting.
    for (int spawned = 0; spawned < count && !abortSpawning && lostWaves == lostBefore;) {
        if (isOnHold || controllers->run.GameOnHoldOrTutorial()) {
            co_await Seconds{kHoldInterval};
            continue;
        }
        SpawnEnemy(kind, health, health);
        ++spawned;
        co_await Seconds{interval};
    }
}

Ref<CreepScript> LevelManagerScript::SpawnEnemy(const Wave& data, const BigValue& maxLife, const BigValue& startLife) {
    CreepScript::State state = NewCreep(Stage(), startLife, maxLife);
    state.resistance = data.resistance;
    state.hasArmor = data.IsArmoredType();
    state.isFlying = data.resistance == TowerType::AIR;
    // Flying is tested first, so it decides the type even for an armoured wave; hasArmor stays in
    // the state.
    return enemies->Spawn(state.isFlying   ? EnemyType::Flying
                          : state.hasArmor ? EnemyType::Armored
                                           : EnemyType::Grunt,
                          state);
}

Ref<CreepScript> LevelManagerScript::SpawnBoss(int enemiesToSpawn, const BigValue& healthStart,
                                               const BigValue& healthMax) {
    CreepScript::State state = NewCreep(Stage(), healthStart, healthMax);
    state.isBoss = true;
    state.multiplierWaveCount = enemiesToSpawn;
    return enemies->Spawn(EnemyType::GruntBoss, state);
}

void LevelManagerScript::PushEnemyInfo(const Wave& wave, bool isBoss) {
    if (isBoss) return;
    int position = 0;
    for (WaveInfo& info : gameSettings().listWaveInfo) {
        ++position;
        // Without a break, each unseen entry of this resistance is introduced. The position counts
        // from 1: a match in the third entry saves 3.
        if (info.resistance != wave.resistance || info.shownInfo) continue;
        preferences().SetInt(kEnemyInfoShown, position);
        info.Unlock(true);
        controllers->infoBox->PushCreepInfo(info);
        Analytics::LogGuide("guide4");
    }
}

}  // namespace game
