#pragma once

#include "game/Prelude.h"
#include "game/base/cards/CardSet.h"

namespace game {

// The definitions sorted into the sets that draws pick from.
struct CardPools {
    static CardPools Of(std::span<const std::shared_ptr<CardSetup>> definitions);

    // Only cards that chests may drop.
    OrderedMap<CardRarity, CardSet> byRarity;
    CardSet allyCards;
};

}  // namespace game
