#include "game/base/BaseGameController.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/balance/GameBalance.h"
#include "game/battle/stage/creeps/CreepScript.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/TowerBase.h"
#include "game/battle/towers/spots/TowerSpotController.h"
#include "game/economy/Economy.h"
#include "game/economy/bags/MediumCurrencyBag.h"
#include "game/economy/bags/MoneyBag.h"
#include "game/economy/bags/RouletteBag.h"
#include "game/economy/currency/MediumCurrencyController.h"
#include "game/economy/rewards/AchievementController.h"
#include "game/hub/ArtSettings.h"
#include "game/hub/GameSettings.h"
#include "game/hub/UIController.h"
#include "game/services/ads/AdSettings.h"
#include "game/world/PlayerController.h"

namespace game {

// The bags that LevelManagerScript lets killed creeps drop, and what they award.

namespace {

constexpr int kCurrencyPerParticle = 4;

}  // namespace

void LevelManagerScript::OnEnemyDeath(CreepScript& creep, EnemyDeathReason reason) {
    if (reason == EnemyDeathReason::Killed) HandleKilledEnemy(creep.Position());
}

void LevelManagerScript::HandleKilledEnemy(Vec2 position) {
    const StageScript& stage = Stage();
    const BonusPickupBalance& bags = gameSettings().Balance().bonusPickup;
    const float now = controllers->run.GameTime();

    const bool hasTowerBags =
        !stage.IsFirstStage() || controllers->achievements->CountWavesCleared() >= adSettings().waveUnlockTowerBag;
    if (hasTowerBags && now >= rouletteBagCooldownTimer && stage.spots->GetRandomStashTower())
        TrySpawnBonusPickup(*rouletteBag, position, bags.towerBagDropChance);

    if (!stage.IsEventStage() && stage.RepeatCurrentWave() && now >= moneyBagCooldownTimer)
        TrySpawnBonusPickup(*moneyBag, position, bags.moneyBagDropChance);

    if (controllers->playerController->WaveOneBased() >= gameSettings().bonusPickup.mediumCurrencyBagUnlockWave &&
        now >= mediumCurrencyCooldownTimer)
        TrySpawnBonusPickup(*mediumCurrencyBag, position, bags.mediumCurrencyBagDropChance);
}

void LevelManagerScript::TrySpawnBonusPickup(BonusPickup& bag, Vec2 position, const Percentage& chance) {
    if (chance.Percent() >= Random::Range(1, 100)) bag.ShowAt(position);
}

void LevelManagerScript::DropMoneyBag() {
    moneyBag->ShowAt(Vec2(0));
}

void LevelManagerScript::DropRouletteBag() {
    rouletteBag->ShowAt(Vec2(0));
}

void LevelManagerScript::DropMediumCurrencyBag() {
    mediumCurrencyBag->ShowAt(Vec2(0));
}

void LevelManagerScript::OnMoneyBagRewarded() {
    moneyBag->Close();
    moneyBagCooldownTimer = controllers->run.GameTime() + gameSettings().Balance().bonusPickup.moneyBagCooldownTime;
}

void LevelManagerScript::CloseRouletteBag() {
    rouletteBag->Close();
    rouletteBagCooldownTimer = controllers->run.GameTime() + gameSettings().Balance().bonusPickup.towerBagCooldownTime;
}

void LevelManagerScript::CloseMediumCurrencyBag() {
    mediumCurrencyBag->Close();
    mediumCurrencyCooldownTimer =
        controllers->run.GameTime() + gameSettings().Balance().bonusPickup.mediumCurrencyBagCooldownTime;
}

void LevelManagerScript::OnRouletteBagRewarded() {
    CloseRouletteBag();
    controllers->economy->GrantAfter(artSettings().delayTowerBagSpawning,
                                     {this, &LevelManagerScript::AwardRouletteBag});
}

void LevelManagerScript::AwardRouletteBag() {
    if (const Ref<TowerBase> tower = Stage().spots->GetRandomStashTower()) Stage().HandleRouletteBagUpgrading(*tower);
}

void LevelManagerScript::OnMediumCurrencyBagRewarded() {
    CloseMediumCurrencyBag();
    controllers->economy->GrantAfter(artSettings().delayTowerBagSpawning,
                                     {this, &LevelManagerScript::AwardMediumCurrencyBag});
}

void LevelManagerScript::AwardMediumCurrencyBag() {
    const int amount = gameSettings().Balance().bonusPickup.mediumCurrencyBagReward;
    controllers->mediumCurrency->GainCurrency(amount, MediumCurrencySource::BagRV);

    controllers->uiController->ShowMediumCurrencyGained(amount, amount / kCurrencyPerParticle);
}

}  // namespace game
