#include "game/AchievementController.h"
#include "game/AdSettings.h"
#include "game/ArtSettings.h"
#include "game/BottomGUIController.h"
#include "game/CreepScript.h"
#include "game/GameBalance.h"
#include "game/GameController.h"
#include "game/GameSettings.h"
#include "game/GoalUI.h"
#include "game/InGameMenu.h"
#include "game/LevelManagerScript.h"
#include "game/MediumCurrencyBag.h"
#include "game/MediumCurrencyController.h"
#include "game/MoneyBag.h"
#include "game/PlayerController.h"
#include "game/RouletteBag.h"
#include "game/StageScript.h"
#include "game/TopUI.h"
#include "game/TowerBase.h"
#include "game/TowerSpotController.h"
#include "game/UIController.h"
#include "game/UI_Particles.h"
#include "game/UI_ShopButton.h"
#include "game/UI_TargetedParticles.h"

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
    const float now = gameController->GameTime();

    const bool hasTowerBags =
        !stage.IsFirstStage() || gameController->achievements->CountWavesCleared() >= adSettings().waveUnlockTowerBag;
    if (hasTowerBags && now >= rouletteBagCooldownTimer && stage.spots->GetRandomStashTower())
        TrySpawnBonusPickup(*rouletteBag, position, bags.towerBagDropChance);

    if (!stage.IsEventStage() && stage.RepeatCurrentWave() && now >= moneyBagCooldownTimer)
        TrySpawnBonusPickup(*moneyBag, position, bags.moneyBagDropChance);

    if (gameController->playerController->WaveOneBased() >= gameSettings().bonusPickup.mediumCurrencyBagUnlockWave &&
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
    moneyBagCooldownTimer = gameController->GameTime() + gameSettings().Balance().bonusPickup.moneyBagCooldownTime;
}

void LevelManagerScript::CloseRouletteBag() {
    rouletteBag->Close();
    rouletteBagCooldownTimer = gameController->GameTime() + gameSettings().Balance().bonusPickup.towerBagCooldownTime;
}

void LevelManagerScript::CloseMediumCurrencyBag() {
    mediumCurrencyBag->Close();
    mediumCurrencyCooldownTimer =
        gameController->GameTime() + gameSettings().Balance().bonusPickup.mediumCurrencyBagCooldownTime;
}

void LevelManagerScript::OnRouletteBagRewarded() {
    CloseRouletteBag();
    StartTask(AwardRouletteBag());
}

Task LevelManagerScript::AwardRouletteBag() {
    co_await Seconds{artSettings().delayTowerBagSpawning};
    if (const Ref<TowerBase> tower = Stage().spots->GetRandomStashTower()) Stage().HandleRouletteBagUpgrading(*tower);
}

void LevelManagerScript::OnMediumCurrencyBagRewarded() {
    CloseMediumCurrencyBag();
    gameController->GrantAfter(artSettings().delayTowerBagSpawning, {this, &LevelManagerScript::AwardMediumCurrencyBag});
}

void LevelManagerScript::AwardMediumCurrencyBag() {
    const int amount = gameSettings().Balance().bonusPickup.mediumCurrencyBagReward;
    gameController->mediumCurrency->GainCurrency(amount, MediumCurrencySource::BagRV);

    const InGameMenu& menu = *gameController->inGameMenu;
    const int particles = amount / kCurrencyPerParticle;
    gameController->uiController->screenParticles->mediumCurrency->PlayOverTime(
        menu.topUI->goalUI->Position(), menu.bottomGUI->currencyParticlesTarget, static_cast<float>(particles));
    menu.bottomGUI->shopButton->ShowDelayedBrushesAdded(amount);
}

}  // namespace game
