/*
 * Passes the stage's money through to the economy, prices the roulette, and brings towers up to
 * the roulette's level while keeping the stash panel in step. The level comes from the card
 * controller each time it is needed, and none is stored here. A StashLanding made from the spots
 * and the next tower settles which card comes next and where it lands.
 */
#include "game/battle/stage/StageController.h"
#include "game/battle/stage/StashLanding.h"
#include "game/battle/towers/TowerBase.h"
#include "game/battle/towers/spots/TowerLocationScript.h"
#include "game/battle/towers/spots/TowerSpotController.h"
#include "game/battle/towers/stash/StashUIController.h"
#include "game/battle/towers/stats/TowerCardState.h"
#include "game/cards/collection/CardController.h"
#include "game/economy/Economy.h"
#include "game/hub/GameController.h"
#include "game/ui/AudioController.h"
#include "game/world/PlayerController.h"

namespace game {

// StageScript's money, the price of towers, and where new ones land.

// The island's money is the economy's to change, which announces each change to the stash panel.
void StageScript::GainMoney(const BigValue& amount) {
    controllers->economy->islandMoney.Credit(amount);
}

bool StageScript::CanAfford(const BigValue& amount) const {
    return controllers->economy->islandMoney.CanAfford(amount);
}

bool StageScript::SpendMoney(BigValue amount, bool crowdFunding) {
    return controllers->economy->islandMoney.Debit(amount, crowdFunding);
}

void StageScript::UpdateMoney() {
    stashUI->UpdateMoney(Money());
    stashUI->UpdateRouletteCost(GetRoulettePrice());
}

BigValue StageScript::GetRoulettePrice(int level) const {
    // Only an event that does not use money goes on to the home island's prices. There the level
    // argument counts only if no home stage can be built.
    if (!IsEventStage() || UsesMoney()) return currentBalance->GetRoulettePrice(level);

    // Money won in an event goes to the player's island, so it is measured in that island's prices.
    // A damaged profile can name an island that no longer exists: then the first island's prices hold.
    const std::string& island = controllers->playerController->CurrentStage();
    const StageController& stages = *controllers->stageController;
    Ref<StageScript> home = stages.GetStage(island);
    if (!home) home = stages.GetStage(StageController::kFirstStageID);
    if (!home) return currentBalance->GetRoulettePrice(level);
    const auto record = LoadStageState(saveGame(), island);
    const auto balance = home->balanceController->GetStageBalance(controllers->run.Cohort());
    // The saved invasion is zero-based and the price level one-based: invasion 4 asks for level 5,
    // and an island without a record for level 1.
    return balance->GetRoulettePrice(record ? record->invasion + 1 : 1);
}

int StageScript::LevelRoulette() const {
    return controllers->cardController->GetRouletteLevel();
}

Ref<RouletteButtonScript> StageScript::GetRouletteButton() const {
    return stashUI->buttonRoulette;
}

void StageScript::UpdateUI_RouletteLevel() {
    stashUI->UpdateRouletteCost(GetRoulettePrice());
    stashUI->UpdateRouletteLevel(LevelRoulette());
}

void StageScript::InitRouletteLevel() {
    // Each upgradable tower is pushed up by the levels it lacks: with the roulette at 5, a tower
    // at 3 gets 2. Unlike HandleRouletteLevel, this plays no sound.
    if (RouletteCanBeLeveled())
        for (const Ref<TowerBase>& tower : spots->GetUpgradableTowers(LevelRoulette()))
            tower->PushLevelUp(LevelRoulette() - tower->Level());
    UpdateUI_RouletteLevel();
}

void StageScript::HandleRouletteLevel(RouletteUpgradeSource source) {
    // An upgrade that comes from an event goes through even where the roulette cannot be leveled.
    if (source != RouletteUpgradeSource::Event && !RouletteCanBeLeveled()) return;
    for (const Ref<TowerBase>& tower : spots->GetUpgradableTowers(LevelRoulette()))
        tower->LevelUpByRoulette(LevelRoulette());
    UpdateUI_RouletteLevel();
    stashUI->UpgradeRoulette();
    audioController()->PlayMinimalTowerLevelUpSound();
}

// Made anew for each question, so that it works with the next tower as it is at that moment.
StashLanding StageScript::Landing() const {
    return {*spots, NextTower()};
}

std::shared_ptr<TowerCardState> StageScript::GetNextTower(
    std::span<const std::shared_ptr<TowerCardState>> activeTowers) {
    return Landing().PromisedCard(activeTowers);
}

Ref<TowerLocationScript> StageScript::GetRandomSpawnLocation() {
    return GetRandomSpawnLocation(spots->GetAvailableStashSpots());
}

Ref<TowerLocationScript> StageScript::GetRandomSpawnLocation(const Spots& stashSpots) {
    return Landing().Spot(stashSpots);
}

}  // namespace game
