#include "game/base/utility/RandomExtensions.h"
#include "game/battle/stage/FirstStageScript.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/TowerBase.h"
#include "game/battle/towers/TowerController.h"
#include "game/battle/towers/spots/AutoMerging.h"
#include "game/battle/towers/spots/TowerLocationScript.h"
#include "game/battle/towers/spots/TowerSpotController.h"
#include "game/battle/towers/stash/StashBorderScript.h"
#include "game/battle/towers/stats/TowerCardState.h"
#include "game/cards/collection/CardController.h"
#include "game/economy/Economy.h"
#include "game/hub/GameController.h"
#include "game/tutorial/TutorialGates.h"

namespace game {

// How LevelManagerScript buys towers, and puts saved ones back on their spots.

void LevelManagerScript::GetNewTower() {
    if (!controllers->economy->CanAffordTower()) return;
    StageScript& stage = Stage();

    const auto card = GetRandomTowerCardState();
    if (stage.spots->IsStashFull()) {
        stage.spots->VisualizeStashFull();
        stage.stashBorder->VisualizeStashFull();
    } else if (card) {
        const Ref<TowerLocationScript> spot = stage.GetRandomSpawnLocation();
        if (spot && controllers->economy->SpendMoney(controllers->economy->GetRoulettePrice()))
            PlaceNewTower(card, *spot);
    }
    onTowerBuyPressed.Invoke();
}

std::shared_ptr<TowerCardState> LevelManagerScript::GetRandomTowerCardState() {
    std::vector<std::shared_ptr<TowerCardState>> cards = controllers->cardController->filledSlots();
    if (cards.empty()) return nullptr;

    // The tutorial's merges need towers of one family.
    if (!Tutorial().CompletedFirstSteps())
        for (const auto& card : cards)
            if (card->towerType == TowerType::STC) return card;

    if (auto promised = Stage().GetNextTower(cards)) {
        soldTower = TowerType::NONE;
        return promised;
    }

    auto drawn = GetRandom(cards);
    if (drawn->towerType != soldTower) return drawn;
    std::erase_if(cards, [&](const auto& card) { return card->towerType == soldTower; });
    soldTower = TowerType::NONE;
    return cards.size() >= 2 ? GetRandom(cards) : drawn;
}

void LevelManagerScript::PlaceNewTower(const std::shared_ptr<TowerCardState>& card, TowerLocationScript& spot) {
    InjectNewTower(card, spot);
    Stage().SetNextTower(TowerType::NONE);
}

void LevelManagerScript::InjectNewTower(const std::shared_ptr<TowerCardState>& card, TowerLocationScript& spot) {
    towers->Spawn(spot, card, controllers->stageActive->LevelRoulette(), countTowersBought, false);
    controllers->autoMerging->OnTowerChanges();
    preferences().SetInt(kTowersBought, ++countTowersBought);
    controllers->stageActive->SaveTowerSetup();
}

void LevelManagerScript::PushNextTowerType(TowerType type) {
    if (gameController && controllers->stageActive && Stage().NextTower() == TowerType::NONE)
        Stage().SetNextTower(type);
}

bool LevelManagerScript::CheckForValidMoves() const {
    if (!Stage().spots->IsStashFull()) return true;
    const auto isStashed = [](const TowerBase& tower) { return tower.parent && tower.parent->isStash; };
    const auto& all = towers->ActiveTowers();
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (isStashed(*all[i]) && isStashed(*all[j]) && all[i]->type() == all[j]->type() &&
                all[i]->Level() == all[j]->Level())
                return true;
    return false;
}

void LevelManagerScript::PlaceTower(std::string_view spotName, const TowerData& record, bool isLoaded) {
    const auto card = controllers->cardController->GetActiveSlot(record);
    if (!card) return;

    const StageScript& stage = Stage();
    const Ref<TowerLocationScript> spot = stage.spots->GetSpot(spotName);
    if (spot && (spot->isPremium || spot->isUnlocked || stage.IsEventStage())) {
        towers->Spawn(*spot, card, record.level, record.id, isLoaded);
        return;
    }
    stage.spots->AddUnplaceableTower(record);
    if (!spot && !spotName.starts_with("_lost_"))
        Log::Error(Format("Tower location '{0}' not found in {1}!", spotName, stage.StageName()));
}

void LevelManagerScript::PlaceTower(int spotIndex, TowerType type, int level, int id, bool isLoaded) {
    const auto card = controllers->cardController->GetActiveSlot(type);
    if (!card) return Log::Error("Old Savegame loading error, no towers available");
    const auto stage = controllers->stageActive.As<FirstStageScript>();
    if (!stage) return Log::Error("Old Savegame loading error, Current Stage is not First:" + Stage().StageName());
    if (spotIndex < 0 || spotIndex >= std::ssize(stage->towerSetup))
        return Log::Error(Format("Old Savegame loading error, no spot {0}", spotIndex));
    TowerLocationScript& spot = *stage->towerSetup[spotIndex];
    // A second record for the same spot waits for a free one, like any tower that cannot be placed.
    if (spot.CurrentTower) {
        const int slot = controllers->cardController->GetActiveIndexFor(card->towerType);
        return stage->spots->AddUnplaceableTower({.typeIndex = slot, .level = level, .id = id});
    }
    towers->Spawn(spot, card, level, id, isLoaded);
}

}  // namespace game
