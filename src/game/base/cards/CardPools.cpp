/*
 * Filters the definitions into one set per rarity and one set of allies. CardSet does the
 * ordering, so the filter keeps the order it is given.
 */
#include "game/base/cards/CardPools.h"

namespace game {

namespace {

CardSet SetOf(std::span<const std::shared_ptr<CardSetup>> definitions, auto belongs) {
    // Borrowed pointers are enough here: CardSet reads them in its constructor and keeps only the
    // card IDs.
    std::vector<const CardSetup*> members;
    for (const auto& definition : definitions)
        if (definition && belongs(*definition)) members.push_back(definition.get());
    return CardSet(std::move(members));
}

}  // namespace

CardPools CardPools::Of(std::span<const std::shared_ptr<CardSetup>> definitions) {
    CardPools pools;
    for (CardRarity rarity : kRarities)
        pools.byRarity[rarity] =
            SetOf(definitions, [&](const CardSetup& card) { return card.lootboxDropable && card.Rarity() == rarity; });
    // Allies are taken whether or not chests may drop them, so a droppable ally can be in its
    // rarity's set as well.
    pools.allyCards = SetOf(definitions, [](const CardSetup& card) { return card.GetCardType() == CardType::ALLY; });
    return pools;
}

}  // namespace game
