#pragma once

#include "game/Prelude.h"
#include "game/base/cards/CardDropper.h"

namespace game {

enum class DailyDealPurchaseResult { Success, Unavailable, CantAfford };

// One card of the daily deal, as it is saved. The price is in crystals and covers all its copies.
struct DailyDealInfo {
    static void Describe(auto& d) { FIELDS(d, card, price, purchased); }

    std::optional<CardDropper::CardDropResult> card;
    int price = 0;
    bool purchased = false;
};

}  // namespace game
