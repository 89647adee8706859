#pragma once

#include "game/Prelude.h"
#include "game/base/OwnedByComponent.h"
#include "game/base/identity/TowerType.h"

namespace game {

class LevelManagerScript;
class TowerCardState;
class TowerLocationScript;

// A press of the buy button, decided in one place: it prices the tower once, tells once whether the stash has
// room, takes the price from the island's money and puts the tower in the stash. It also chooses the card of every
// new tower, and places the towers that come without a purchase. The level manager owns it.
class TowerBuying : OwnedByComponent {
public:
    HUB_PARTS(autoMerging, cardController, economy, prefs, stageActive, tutorial);

    enum class Result {
        Bought,
        // Whether or not the money would have paid.
        StashFull,
        // Too little money, no card, or no free spot.
        Refused,
    };

    // Over the whole game.
    static constexpr std::string_view SAVE_TowersBought = "TowersBought";

    explicit TowerBuying(LevelManagerScript& level);
    TowerBuying(const TowerBuying&) = delete;
    TowerBuying& operator=(const TowerBuying&) = delete;

    // What a press would bring now: the stash has room and the money pays.
    bool CanBuy() const;
    Result Buy();
    // Empty without a filled slot.
    std::shared_ptr<TowerCardState> DrawCard();
    // With `keepPromise` a family promised for the next tower stays promised.
    void Place(const std::shared_ptr<TowerCardState>& card, TowerLocationScript& spot, bool keepPromise);
    // The next draw of this family is replaced by another.
    void AvoidFamily(TowerType type) { soldTower = type; }

private:
    LevelManagerScript& level;
    TowerType soldTower = TowerType::NONE;
};

}  // namespace game
