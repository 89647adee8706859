/*
 * Validates the daily deal settings and looks up card prices by rarity. Check tests the duration
 * first, then holds each listed gem and medium currency card against both the exclusion list and
 * the offer rows.
 */
#include "game/economy/offers/DailyDealSettings.h"

#include "game/base/identity/CardID.h"

namespace game {

void DailyDealSettings::Check() const {
    Require(refreshTime > 0, "a daily deal must last some time");
    // A deal grants cards and money only, so it would charge for these and give nothing.
    using enum CardID;
    for (const CardID id : {C_Gems, R_Gems, E_Gems, L_Gems, C_BossGems50, C_BossGems100, C_MediumCurrency,
                            R_MediumCurrency, E_MediumCurrency, L_MediumCurrency}) {
        // With no offer rows, ignoreCards may omit these cards, and the row loop below has nothing
        // to visit.
        Require(offers.empty() || std::find(ignoreCards.begin(), ignoreCards.end(), id) != ignoreCards.end(),
                "ignoreCards must keep " + EnumText(id) + " out of the deal");
        for (const DailyDealOffer& row : offers)
            Require(row.card1.cardID != id && row.card2.cardID != id && row.card3.cardID != id,
                    "a deal cannot sell " + EnumText(id));
    }
}

int DailyDealSettings::DailyDealPrices::PriceOf(CardRarity rarity) const {
    switch (rarity) {
        case CardRarity::Common: return common;
        case CardRarity::Rare: return rare;
        case CardRarity::Epic: return epic;
        case CardRarity::Legendary: return legendary;
        // Callers must test for this before using the result as a price.
        default: return -1;
    }
}

}  // namespace game
