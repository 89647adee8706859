#pragma once

#include "game/Prelude.h"

namespace game {

enum class CardRarity;

// The price in gems of each card and crystal that the player lacks for an upgrade.
struct ResourceConversionSettings {
    // Throws std::invalid_argument for a rarity that no card has.
    int GetConversionCost(int cardCount, CardRarity cardRarity, int mediumCurrencyCount) const;

    static constexpr void Describe(auto& d) {
        FIELDS(d, costCardCommon, costCardRare, costCardEpic, costCardLegendary, costMediumCurrency);
    }

    int costCardCommon = 1;
    int costCardRare = 1;
    int costCardEpic = 1;
    int costCardLegendary = 1;
    int costMediumCurrency = 1;
};

}  // namespace game
