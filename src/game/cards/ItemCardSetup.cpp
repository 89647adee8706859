/*
 * Works out what an item card is worth: a multiplier card asks the economy, a random card draws
 * anew at each call.
 */
#include "game/cards/ItemCardSetup.h"

#include "game/base/identity/CardID.h"
#include "game/economy/Economy.h"
#include "game/hub/GameController.h"

namespace game {

REGISTER(ItemCardSetup);
REGISTER(ItemMultiplierCardSetup);
REGISTER(ItemValueCardSetup);
REGISTER(ItemRandomMinMaxCardSetup);

BigValue ItemMultiplierCardSetup::GetCardValue(GameController& hub) const {
    return hub.economy->GetRoulettePrice(multiplier);
}

BigValue ItemRandomMinMaxCardSetup::GetCardValue(GameController&) const {
    const int step = stepped ? stepSize : 1;
    // Drawing whole steps keeps the result a multiple of the step: 10 to 35 by 10 draws from
    // Range(1, 4), times 10.
    return Random::Range(min / step, max / step + 1) * step;
}

void ItemRandomMinMaxCardSetup::Check() const {
    Require(0 <= min && min <= max, "an item's range must run upwards from 0 or more");
    Require(stepSize > 0, "stepSize must be at least 1");
}

}  // namespace game
