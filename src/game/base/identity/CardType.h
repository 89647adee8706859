#pragma once

#include "game/Prelude.h"

namespace game {

// The kinds of card. ROULETTE is the card of the buy button.
NAMED_ENUM(CardType, NONE, ITEM, STASH, ROULETTE, TOWER, UNLOCKABLE, ALLY);

// What an item card pays, and how it finds the amount.
NAMED_ENUM(ItemType, None, Money, Gems, MediumCurrency);
NAMED_ENUM(ItemAction, None, Multiplier, Value, RandomMinMax);

}  // namespace game
