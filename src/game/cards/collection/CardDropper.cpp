/*
 * Turns drop requests into concrete cards, with a value and a number of copies for each. A request
 * that names a rarity is settled by the loot table and drawn at random; one that names a card goes
 * through the max-level replacement. The results go back to the caller in the order of the
 * requests, and the collection is not changed here.
 */
#include "game/base/cards/CardDropper.h"

#include "game/cards/collection/CardController.h"
#include "game/hub/GameController.h"

namespace game {

namespace {

CardDropper::CardDropResult ResultOf(const CardController& cards, CardID id, int amount) {
    return {CardID::INVALID, {id, cards.GetCardValue(id)}, amount};
}

}  // namespace

// A rarity with no plain form counts as common.
int CardDropper::DropCount::GetDropCount(CardRarity rarity) const {
    switch (PlainRarity(rarity).value_or(CardRarity::Common)) {
        case CardRarity::Rare: return amountRare;
        case CardRarity::Epic: return amountEpic;
        case CardRarity::Legendary: return amountLegendary;
        default: return amountCommon;
    }
}

std::vector<CardDropper::CardDropResult> CardDropper::DropCards(GameController& hub, std::span<const DropData> requests,
                                                                const DropCount& counts, const LootDropTable& table,
                                                                std::span<const CardID> ignoreIDs) {
    std::vector<CardDropResult> results;
    for (const DropData& request : requests)
        results.push_back(request.dropType == DropData::Type::Rarity
                              ? DropByRarity(hub, request, counts, table, ignoreIDs)
                              : DropByCardID(hub, request, counts, ignoreIDs));
    return results;
}

CardDropper::CardDropResult CardDropper::DropByCardID(GameController& hub, const DropData& request,
                                                      const DropCount& counts, std::span<const CardID> ignoreIDs) {
    // The count is read after the replacement, so it follows the rarity of the card given, not of
    // the one asked for.
    const CardID id = hub.cardController->ReplaceIfMaxLevel(request.cardID, ignoreIDs);
    return ResultOf(*hub.cardController, id, counts.GetDropCount(GetRarity(id)));
}

CardDropper::CardDropResult CardDropper::DropByRarity(GameController& hub, const DropData& request,
                                                      const DropCount& counts, const LootDropTable& table,
                                                      std::span<const CardID> ignoreIDs) {
    const CardRarity rarity = table.Resolve(request.cardRarity);
    // The table has already settled the rarity, so none is passed on. The count uses this rarity
    // too, even if the draw ends in a fallback card of another.
    const CardID id = hub.cardController->GetRandomCard(rarity, nullptr, ignoreIDs);
    return ResultOf(*hub.cardController, id, counts.GetDropCount(rarity));
}

}  // namespace game
