#pragma once

#include "game/Prelude.h"
#include "game/base/cards/CardDropper.h"

namespace game {

enum class DailyDealPurchaseResult { Success, Unavailable, CantAfford };

// One card of the daily deal, as it is saved. The price is in crystals and covers all its copies.
struct DailyDealInfo {
    static constexpr void Describe(auto& d) { FIELDS(d, card, price, purchased); }

    std::optional<CardDropper::CardDropResult> card;
    int price = 0;
    bool purchased = false;
};

struct DailyDealSettings;

// Draws a new deal: a row of the settings at random, its cards, and their prices. The collection does not change.
std::vector<DailyDealInfo> DrawDailyDeal(const DailyDealSettings& settings, const CardDraw& draw);

}  // namespace game
