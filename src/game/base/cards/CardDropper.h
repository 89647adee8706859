#pragma once

#include "game/Prelude.h"
#include "game/base/cards/DropResult.h"
#include "game/base/cards/LootDropTable.h"
#include "game/base/identity/CardIDFwd.h"

namespace game {

struct CardDraw;

// Turns a list of requests, each for one card or for a rarity, into drawn cards with amounts. The daily deal is made
// this way.
struct CardDropper {
    struct DropData {
        NESTED_ENUM(Type, CardID, Rarity);

        static constexpr void Describe(auto& d) { FIELDS(d, dropType, cardID, cardRarity); }

        Type dropType = Type::CardID;
        CardID cardID = kFirstTowerCard;
        CardRarity cardRarity = CardRarity::Common;
    };

    // Copies of a drawn card, by rarity.
    struct DropCount {
        int GetDropCount(CardRarity rarity) const;

        static constexpr void Describe(auto& d) { FIELDS(d, amountCommon, amountRare, amountEpic, amountLegendary); }

        int amountCommon = 1;
        int amountRare = 1;
        int amountEpic = 1;
        int amountLegendary = 1;
    };

    struct CardDropResult {
        static constexpr void Describe(auto& d) { FIELDS(d, cardID, dropResult, amount); }

        // Part of the saved form only; the drawn card is `dropResult.id`.
        CardID cardID = kNoCard;
        DropResult dropResult;
        int amount = 0;
    };

    // The collection does not change; the caller grants what it keeps.
    static std::vector<CardDropResult> DropCards(const CardDraw& draw, std::span<const DropData> requests,
                                                 const DropCount& counts, const LootDropTable& table,
                                                 std::span<const CardID> ignoreIDs);
    static CardDropResult DropByCardID(const CardDraw& draw, const DropData& request, const DropCount& counts,
                                       std::span<const CardID> ignoreIDs);
    static CardDropResult DropByRarity(const CardDraw& draw, const DropData& request, const DropCount& counts,
                                       const LootDropTable& table, std::span<const CardID> ignoreIDs);
};

}  // namespace game
