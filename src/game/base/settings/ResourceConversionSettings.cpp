/*
 * Prices missing cards and crystals together in gems, with the card price chosen by rarity.
 */
#include "game/base/settings/ResourceConversionSettings.h"

#include "game/base/identity/CardRarity.h"

namespace game {

int ResourceConversionSettings::GetConversionCost(int cardCount, CardRarity cardRarity, int mediumCurrencyCount) const {
    const auto withCardsAt = [&](double cardCost) {
        // The sum is formed in double, so large counts do not overflow int on the way. 3 cards at
        // 2 and 50 crystals at 1 make 56.
        return TruncateToInt(cardCount * cardCost + static_cast<double>(mediumCurrencyCount) * costMediumCurrency);
    };
    switch (cardRarity) {
        case CardRarity::Common: return withCardsAt(costCardCommon);
        case CardRarity::Rare: return withCardsAt(costCardRare);
        case CardRarity::Epic: return withCardsAt(costCardEpic);
        case CardRarity::Legendary: return withCardsAt(costCardLegendary);
        // Reached even when no cards are lacking.
        default: throw std::invalid_argument(Format("Invalid CardRarity value provided: {0}", EnumText(cardRarity)));
    }
}

}  // namespace game
