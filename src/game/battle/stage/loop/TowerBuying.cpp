/*
 * Carries a purchase from price to placed tower: Buy checks money and room, draws a card, finds a
 * landing spot, pays, and leaves the rest to Place, which takes no money itself. DrawCard goes by
 * precedence: the tutorial's family, then the stage's promised one, then chance, which steers once
 * around the family last sold. Buying and placing need an active stage.
 */
#include "game/battle/stage/loop/TowerBuying.h"

#include "game/base/BaseGameController.h"
#include "game/base/persistence/ISaveController.h"
#include "game/base/utility/RandomExtensions.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/StashLanding.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/TowerController.h"
#include "game/battle/towers/spots/AutoMerging.h"
#include "game/battle/towers/spots/TowerLocationScript.h"
#include "game/battle/towers/spots/TowerSpotController.h"
#include "game/battle/towers/stash/StashBorderScript.h"
#include "game/battle/towers/stats/TowerCardState.h"
#include "game/cards/collection/CardController.h"
#include "game/economy/Economy.h"
#include "game/tutorial/TutorialGates.h"

namespace game {

TowerBuying::TowerBuying(LevelManagerScript& level) : OwnedByComponent(level), level(level) {}

// Ignores the cards, so Buy can still answer Refused after a true here.
bool TowerBuying::CanBuy() const {
    const StageScript& stage = *controllers->stageActive;
    return !stage.spots->GetAvailableStashSpots().empty() &&
           controllers->economy->islandMoney.CanAfford(stage.GetRoulettePrice());
}

TowerBuying::Result TowerBuying::Buy() {
    const auto& hub = controllers;
    StageScript& stage = *hub->stageActive;
    IslandMoney& money = hub->economy->islandMoney;
    // The free spots are looked up once: they tell whether the stash is full and where the tower may land.
    const StageScript::Spots free = stage.spots->GetAvailableStashSpots();
    const bool isFull = free.empty();
    const BigValue price = stage.GetRoulettePrice();
    // Without the money the press ends here, with no draw and no event.
    if (!money.CanAfford(price)) return isFull ? Result::StashFull : Result::Refused;

    // Drawn for a full stash too, so that the draws that follow do not depend on the room.
    const auto card = DrawCard();
    Result result = Result::Refused;
    if (isFull) {
        stage.spots->VisualizeStashFull();
        stage.stashBorder->VisualizeStashFull();
        result = Result::StashFull;
    } else if (card) {
        const Ref<TowerLocationScript> spot = StashLanding(*stage.spots, stage.NextTower()).Spot(free);
        // Paying comes after the search, so a missing spot costs nothing.
        if (spot && money.Spend(price)) {
            Place(card, *spot, false);
            result = Result::Bought;
        }
    }
    level.onTowerBuyPressed.Invoke();
    return result;
}

std::shared_ptr<TowerCardState> TowerBuying::DrawCard() {
    const auto& hub = controllers;
    std::vector<std::shared_ptr<TowerCardState>> cards = hub->cardController->filledSlots();
    if (cards.empty()) return nullptr;

    // The tutorial's merges need towers of one family.
    if (!hub->tutorial->CompletedFirstSteps())
        for (const auto& card : cards)
            if (card->towerType == TowerType::STC) return card;

    if (auto promised = hub->stageActive->GetNextTower(cards)) {
        // The promise outranks the avoidance and uses it up.
        soldTower = TowerType::NONE;
        return promised;
    }

    auto drawn = GetRandom(cards);
    if (drawn->towerType != soldTower) return drawn;
    // Works on the local copy of the slots. With three cards of different families, two remain to
    // draw from; with two, only one would, so the first draw stands although it is of the sold
    // family.
    std::erase_if(cards, [&](const auto& card) { return card->towerType == soldTower; });
    soldTower = TowerType::NONE;
    return cards.size() >= 2 ? GetRandom(cards) : drawn;
}

void TowerBuying::Place(const std::shared_ptr<TowerCardState>& card, TowerLocationScript& spot, bool keepPromise) {
    const auto& hub = controllers;
    StageScript& stage = *hub->stageActive;
    // The count serves as the id before it is raised: with 7 towers bought, the new one gets id 7
    // and 8 is saved.
    level.towers->Spawn(spot, card, stage.LevelRoulette(), level.countTowersBought, false);
    hub->autoMerging->StartAutoMerging();
    hub->prefs->SetInt(SAVE_TowersBought, ++level.countTowersBought);
    // Saved after the spawn, so that the setup can include the new tower.
    stage.SaveTowerSetup();
    if (!keepPromise) stage.SetNextTower(TowerType::NONE);
}

}  // namespace game
