/*
 * Derives a card's rarity from its ID, with common as the fallback, and chooses whose texts the
 * card shows.
 */
#include "game/base/cards/CardSetup.h"

#include "game/base/identity/CardIDFwd.h"
namespace game {

REGISTER(CardSetup);

CardRarity CardSetup::Rarity() const {
    return RarityDigit(cardID).value_or(CardRarity::Common);
}

std::string CardSetup::GetLocalizationKey() const {
    return EnumText(overrideNameWith != kNoCard ? overrideNameWith : cardID);
}

}  // namespace game
