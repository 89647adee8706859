#pragma once

#include "game/Prelude.h"
#include "game/base/identity/CardIDFwd.h"

namespace game {

// What the collection tells the analytics of a card's levels. Cards that are not levelled with duplicates are passed
// over.
class CardReports {
public:
    // A card has reached a one-based level.
    static void UpgradeBought(CardID id, int level);
    // A card holds the duplicates for a one-based level.
    static void UpgradeAvailable(CardID id, int level);
};

}  // namespace game
