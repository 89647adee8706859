#pragma once

#include "game/Prelude.h"
#include "game/base/cards/CardDropper.h"
#include "game/base/cards/LootDropTable.h"

namespace game {

// The rows that the daily deal draws from, and what its cards cost.
struct DailyDealSettings {
    struct DailyDealOffer {
        static constexpr void Describe(auto& d) { REQUIRED_FIELDS(d, card1, card2, card3); }

        CardDropper::DropData card1;
        CardDropper::DropData card2;
        CardDropper::DropData card3;
    };

    struct DailyDealPrices {
        // In crystals; -1 for a rarity that is not sold.
        int PriceOf(CardRarity rarity) const;

        static constexpr void Describe(auto& d) { FIELDS(d, common, rare, epic, legendary); }

        int common = 10;
        int rare = 50;
        int epic = 200;
        int legendary = 1000;
    };

    void Check() const;
    static constexpr void Describe(auto& d) {
        FIELDS(d, refreshTime, offers, ignoreCards, dropCounts, dropTable, prices);
    }

    // In hours.
    float refreshTime = 24;
    std::vector<DailyDealOffer> offers;
    std::vector<CardID> ignoreCards;
    CardDropper::DropCount dropCounts;
    LootDropTable dropTable;
    DailyDealPrices prices;
};

}  // namespace game
