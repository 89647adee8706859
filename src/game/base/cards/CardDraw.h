#pragma once

#include "game/Prelude.h"
#include "game/base/cards/CardData.h"
#include "game/base/cards/CardLevelRules.h"
#include "game/base/cards/CardLevelUpRequirement.h"
#include "game/base/cards/CardSet.h"
#include "game/base/cards/DropResult.h"
#include "game/base/cards/LootDropTable.h"
#include "game/base/values/BigValue.h"

namespace game {

// The definitions sorted into the sets that draws pick from.
struct CardPools {
    static CardPools Of(std::span<const std::shared_ptr<CardSetup>> definitions);

    // Only cards that chests may drop.
    OrderedMap<CardRarity, CardSet> byRarity;
    CardSet allyCards;
};

// What draws yield when they find nothing.
struct DrawFallbacks {
    CardID fallbackCardRandom = kNoCard;
    CardID fallbackCardNew = kNoCard;
    CardID fallbackCardDuplicate = kNoCard;
};

// Draws cards from the definitions for the collection as it stands. A draw never changes the collection: whoever asked
// grants what comes out. Every random number comes from `random`, in the order the draws ask for them.
struct CardDraw {
    using Collection = OrderedMap<CardID, std::shared_ptr<CardData>>;

    // Without a table, DropTable rolls on `defaultTable`.
    CardID GetRandomCard(CardRarity request, const LootDropTable* table = nullptr,
                         std::span<const CardID> ignoreIDs = {}) const;
    CardID GetRandomAllyID() const;
    // Draws again, a few times, in place of a card that could not use another copy.
    CardID ReplaceIfMaxLevel(CardID id, std::span<const CardID> ignoreIDs = {}, int recursionProtection = 3) const;
    // An item card's payout, which may be random; 0 for other cards.
    BigValue GetCardValue(CardID id) const;
    // The card as drawn, with its value.
    DropResult DropOf(CardID id) const { return {id, GetCardValue(id)}; }
    std::shared_ptr<CardSetup> GetDefinition(CardID id) const;

    std::span<const std::shared_ptr<CardSetup>> definitions;
    const CardPools& pools;
    const Collection& collection;
    CardLevelRules levels;
    const LootDropTable& defaultTable;
    int stagesVisited = 0;
    DrawFallbacks fallbacks;
    // The price of one tower, asked for only when an item pays in towers.
    std::function<BigValue()> towerPrice;
    RandomSource& random;

private:
    const CardData* Owned(CardID id) const;
    bool HasEnoughDuplicates(const CardSetup* definition, const CardData& card) const;
    CardID DrawByRarity(CardRarity rarity, std::span<const CardID> ignoreIDs) const;
    CardID DrawTowerCard(CardRarity request) const;
    CardID PickFrom(std::span<const CardID> ids, CardID fallback) const;
    bool CheckIfNew(const CardSetup& definition) const;
    bool CheckIfUseful(const CardSetup& definition) const;
};

}  // namespace game
