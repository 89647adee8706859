/*
 * Answers each drop request with one result, in the order of the requests. A request for a card
 * goes through ReplaceIfMaxLevel and one for a rarity through the table and GetRandomCard;
 * ResultOf then adds the card's value and amount. Requests are drawn independently, so two of them
 * can yield the same card.
 */
#include "game/base/cards/CardDropper.h"

#include "game/base/cards/CardDraw.h"
#include "game/base/identity/CardIDFwd.h"

namespace game {

namespace {

CardDropper::CardDropResult ResultOf(const CardDraw& draw, CardID id, int amount) {
    return {kNoCard, draw.DropOf(id), amount};
}

}  // namespace

int CardDropper::DropCount::GetDropCount(CardRarity rarity) const {
    switch (PlainRarity(rarity).value_or(CardRarity::Common)) {
        case CardRarity::Rare: return amountRare;
        case CardRarity::Epic: return amountEpic;
        case CardRarity::Legendary: return amountLegendary;
        default: return amountCommon;
    }
}

std::vector<CardDropper::CardDropResult> CardDropper::DropCards(const CardDraw& draw,
                                                                std::span<const DropData> requests,
                                                                const DropCount& counts, const LootDropTable& table,
                                                                std::span<const CardID> ignoreIDs) {
    std::vector<CardDropResult> results;
    for (const DropData& request : requests)
        results.push_back(request.dropType == DropData::Type::Rarity
                              ? DropByRarity(draw, request, counts, table, ignoreIDs)
                              : DropByCardID(draw, request, counts, ignoreIDs));
    return results;
}

CardDropper::CardDropResult CardDropper::DropByCardID(const CardDraw& draw, const DropData& request,
                                                      const DropCount& counts, std::span<const CardID> ignoreIDs) {
    // The replacement comes first because the amount follows the rarity of the card that comes
    // out, not of the one requested. The requested card itself is not checked against the ignore
    // list.
    const CardID id = draw.ReplaceIfMaxLevel(request.cardID, ignoreIDs);
    return ResultOf(draw, id, counts.GetDropCount(GetRarity(id)));
}

CardDropper::CardDropResult CardDropper::DropByRarity(const CardDraw& draw, const DropData& request,
                                                      const DropCount& counts, const LootDropTable& table,
                                                      std::span<const CardID> ignoreIDs) {
    const CardRarity rarity = table.Resolve(request.cardRarity, draw.random);
    const CardID id = draw.GetRandomCard(rarity, nullptr, ignoreIDs);
    // The amount follows the resolved rarity, not the card's: a request for a new epic tower that
    // steps down to a rare one still gives amountEpic.
    return ResultOf(draw, id, counts.GetDropCount(rarity));
}

}  // namespace game
