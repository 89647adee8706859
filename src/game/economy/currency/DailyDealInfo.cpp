/*
 * Turns one randomly chosen row of the offer settings into the three card requests of a deal, has
 * them drawn, and pairs each drawn card with its price.
 */
#include "game/economy/currency/DailyDealInfo.h"

#include "game/base/cards/CardDraw.h"
#include "game/economy/offers/DailyDealSettings.h"

namespace game {

std::vector<DailyDealInfo> DrawDailyDeal(const DailyDealSettings& settings, const CardDraw& draw) {
    if (settings.offers.empty()) return {};
    const auto& row = settings.offers[draw.random.Range(0, static_cast<int>(settings.offers.size()))];
    const std::array requests{row.card1, row.card2, row.card3};
    std::vector<DailyDealInfo> deal;
    // The price is fixed here by the card's rarity and stored with the entry, so a purchase
    // charges what was drawn.
    for (const auto& drawn :
         CardDropper::DropCards(draw, requests, settings.dropCounts, settings.dropTable, settings.ignoreCards))
        deal.push_back({drawn, settings.prices.PriceOf(GetRarity(drawn.dropResult.id)), false});
    return deal;
}

}  // namespace game
