#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/values/BigValue.h"
#include "game/battle/stage/balance/Wave.h"
#include "game/battle/stage/creeps/EnemyType.h"
#include "game/battle/stage/loop/BonusBags.h"
#include "game/battle/stage/loop/TowerBuying.h"

namespace game {

class AttacherManager;
class BonusPickup;
class BossFXController;
class BulletManager;
class CameraShake;
class CreepDamageScript;
class CreepScript;
class DamageController;
class EnemyController;
class EnemySplashManager;
class MediumCurrencyBag;
class MoneyBag;
class RouletteBag;
class SplashScript;
class StageScript;
class StashUIController;
class TowerCardState;
class TowerController;
class TowerLocationScript;
class WaveUIController;
struct Percentage;
struct TowerData;

// The battle loop. It drives the active stage's waves from start to win or loss, puts their creeps on the path,
// and owns the battle's pools, the buying of towers and the bags that creeps drop. It saves nothing of
// its state: after a load, the stage's counters decide which wave comes next.
class LevelManagerScript : public GameBehaviour {
public:
    // Kickstart and RetryBoss wait for the answer to their offer.
    NESTED_ENUM(LevelState, None, Preparing, Spawning, Fighting, FailedWave, SucceededWave, Kickstart, RetryBoss);

    // How many of the waves' creep infos have been shown.
    static constexpr std::string_view SAVE_EnemyInfoShown = "EnemyInfoShown";

    // The waves.
    void HandleUpdate() override;
    LevelState CurrentState() const { return currentState; }
    void ChangeState(LevelState state) { currentState = state; }
    bool IsOnHold() const { return isOnHold; }
    bool DidEndWave() const;
    bool CanContinueWaves() const;
    bool CanContinueIndicators() const;
    bool AreIndicatorsReady() const { return CanContinueWaves() && CanContinueIndicators(); }
    void PrepareNewWave();
    // Holds the next wave back while an invasion changes.
    void DelayWave();
    void FailWave(Vec2 position);
    void FailBossWave(Vec2 position, float percentageLeft, const BigValue& lifeLeft);
    void RetryBossWave();
    void RetryGroupWave() { ChangeState(LevelState::Preparing); }
    void RestartInvasion();
    void ResetRetryBoss() { retryBoss = false; }
    // Ends the repeating wave and brings on the boss.
    void RequestProgressToNextWave();

    // A press on the buy button, when the tower could be afforded: after the tower came or the stash said full.
    Event<> onTowerBuyPressed;
    // The boss asked for, once per repeating wave.
    Event<> onBossRequested;
    // A lost wave that starts the invasion again without a kick-start offer.
    Event<> onInvasionRestarted;
    // A won wave whose end waits for a later frame, while the spot that the next wave unlocks is announced.
    Event<> onWaveEndHeld;

    // What the waves consist of.
    Wave GetWaveResistance(const StageScript& stage) const;
    std::vector<Wave> GenerateInvasionTrack(const StageScript& stage) const;
    // The current invasion and the next.
    std::vector<Wave> GenerateWavesForTopUI(const StageScript& stage) const;
    Ref<CreepScript> SpawnEnemy(const Wave& data, const BigValue& maxLife, const BigValue& startLife);
    Ref<CreepScript> SpawnBoss(int enemiesToSpawn, const BigValue& healthStart, const BigValue& healthMax);
    // Introduces a kind of enemy the first time it comes.
    void PushEnemyInfo(const Wave& wave, bool isBoss);
    // The coin that flies from a killed creep, and a stain where one died.
    CreepDamageScript& SpawnRewardCoin();
    SplashScript& GetRandomSplash();
    // Fills `creepBuffer` and answers how many creeps it holds.
    int GetCreepsInCircle(Vec2 point, float radius);

    // Towers. Buying them is `towerBuying`'s.
    void GetNewTower() { towerBuying.Buy(); }
    std::shared_ptr<TowerCardState> GetRandomTowerCardState() { return towerBuying.DrawCard(); }
    void PlaceNewTower(const std::shared_ptr<TowerCardState>& card, TowerLocationScript& spot) {
        towerBuying.Place(card, spot, false);
    }
    // The same, but a family promised for the next tower stays promised.
    void InjectNewTower(const std::shared_ptr<TowerCardState>& card, TowerLocationScript& spot) {
        towerBuying.Place(card, spot, true);
    }
    void PushNextTowerType(TowerType type);
    // The next draw of this family is replaced by another.
    void SetSoldTower(TowerType type) { towerBuying.AvoidFamily(type); }
    // False when the stash is full and nothing in it can merge.
    bool CheckForValidMoves() const;
    void PlaceTower(std::string_view spotName, const TowerData& record, bool isLoaded);
    // For the earliest saves, which numbered the first island's spots.
    void PlaceTower(int spotIndex, TowerType type, int level, int id, bool isLoaded);

    // Bonus bags.
    void OnEnemyDeath(CreepScript& creep, EnemyDeathReason reason);
    void TrySpawnBonusPickup(BonusPickup& bag, Vec2 position, const Percentage& chance);
    void OnMoneyBagRewarded();
    void OnRouletteBagRewarded();
    void OnMediumCurrencyBagRewarded();
    void CloseRouletteBag();
    void CloseMediumCurrencyBag();
    void DropMoneyBag();
    void DropRouletteBag();
    void DropMediumCurrencyBag();

    HUB_PARTS(achievements, ads, cardController, economy, hapticController, infoBox, inGameMenu, mediumCurrency,
              playerController, rateUsController, run, stageActive, tournament, uiController, prefs, adService,
              gameSettings, artSettings, tutorial);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, moneyBag, rouletteBag, mediumCurrencyBag, bossFX, endParticle, towers, enemies, bullets);
        REQUIRED_FIELDS(d, attachers, damageVisuals, resistanceVisuals, rewardVisuals, enemySplashes, stashUI);
        FIELDS(d, cameraShake);
        OPERATIONS(d, RequestProgressToNextWave);
    }

    Ref<MoneyBag> moneyBag;
    Ref<RouletteBag> rouletteBag;
    Ref<MediumCurrencyBag> mediumCurrencyBag;
    Ref<BossFXController> bossFX;
    // Marks where creeps get through.
    Ref<Object> endParticle;
    Ref<TowerController> towers;
    Ref<EnemyController> enemies;
    Ref<BulletManager> bullets;
    Ref<AttacherManager> attachers;
    Ref<DamageController> damageVisuals;
    Ref<DamageController> resistanceVisuals;
    Ref<DamageController> rewardVisuals;
    Ref<EnemySplashManager> enemySplashes;
    Ref<StashUIController> stashUI;
    Ref<CameraShake> cameraShake;

    TowerBuying towerBuying{*this};
    // Over the whole game; also the id of the next tower.
    int countTowersBought = 0;
    bool progressToNextWaveRequested = false;
    // Every query overwrites it.
    std::vector<Ref<CreepScript>> creepBuffer;

protected:
    void OnInitialize() override;

private:
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    StageScript& Stage() const;
    WaveUIController& WaveUI() const;
    void ResetLoop();
    void HandlePreparing();
    void StartNewWave();
    void HandleSkipRequest();
    void HandleSucceededWave();
    void HandleFailedWave();
    void EndLostWave(Vec2 position);
    bool IsKickstartDue() const;
    bool IsBossRetryPossible() const;
    void OfferBossRetry();

    Task EnemySpawner();
    Task SpawnWave();
    bool IsReadyToSpawn() const;
    void HandleKilledEnemy(Vec2 position);
    void AwardRouletteBag();
    void AwardMediumCurrencyBag();

    LevelState currentState = LevelState::None;
    bool isOnHold = false;
    // Instants of game time. No wave starts before either of the first two.
    double timerDelayWaveNext = kNever;
    double delayWave = 0;
    BonusBags bonusBags;

    bool offerKickstart = false;
    // A retry has been granted, so the next lost boss gets no offer.
    bool retryBoss = false;
    BigValue healthLastBoss;
    bool skippedCurrentWave = false;
    // A run of repeated waves shows one start banner.
    bool farmWaveStartShown = false;

    bool abortSpawning = false;
    // Lets the spawner tell that the wave it is putting out has been lost.
    int lostWaves = 0;
    std::vector<Ref<CircleCollider>> colliderBuffer;
};

}  // namespace game
