/*
 * Values a card by the draw's tower price: a price of 200 with a multiplier of 1.5 pays 300.
 */
#include "game/base/cards/ItemMultiplierCardSetup.h"

#include "game/base/cards/CardDraw.h"
#include "game/base/identity/CardIDFwd.h"

namespace game {

REGISTER(ItemMultiplierCardSetup);

BigValue ItemMultiplierCardSetup::GetCardValue(const CardDraw& draw) const {
    return draw.towerPrice() * multiplier;
}

}  // namespace game
