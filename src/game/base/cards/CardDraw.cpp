/*
 * Picks random cards by rarity, from the allies, or among towers that are new or can use copies.
 * GetRandomCard settles the request into one rarity, draws, and passes all but allies through
 * ReplaceIfMaxLevel, which redraws by rarity when the collection shows no room for another copy.
 * An empty choice yields a fallback id without asking for a random number, so how many numbers a
 * draw uses depends on the collection and the stages visited.
 */
#include "game/base/cards/CardDraw.h"

#include "game/base/cards/ItemCardSetup.h"

namespace game {

namespace {

CardSet SetOf(std::span<const std::shared_ptr<CardSetup>> definitions, auto belongs) {
    std::vector<const CardSetup*> members;
    for (const auto& definition : definitions)
        if (definition && belongs(*definition)) members.push_back(definition.get());
    return CardSet(std::move(members));
}

}  // namespace

// Each rarity in kRarities gets an entry, even an empty one. Allies are taken whether or not
// chests may drop them.
CardPools CardPools::Of(std::span<const std::shared_ptr<CardSetup>> definitions) {
    CardPools pools;
    for (CardRarity rarity : kRarities)
        pools.byRarity[rarity] =
            SetOf(definitions, [&](const CardSetup& card) { return card.lootboxDropable && card.Rarity() == rarity; });
    pools.allyCards = SetOf(definitions, [](const CardSetup& card) { return card.GetCardType() == CardType::ALLY; });
    return pools;
}

std::shared_ptr<CardSetup> CardDraw::GetDefinition(CardID id) const {
    for (const auto& card : definitions)
        if (card && card->cardID == id) return card;
    return nullptr;
}

const CardData* CardDraw::Owned(CardID id) const {
    const auto* card = collection.Find(id);
    return card ? card->get() : nullptr;
}

// An unknown id has no definition to cast, so it gets the same default value as a card that is no
// item.
BigValue CardDraw::GetCardValue(CardID id) const {
    const auto item = std::dynamic_pointer_cast<ItemCardSetup>(GetDefinition(id));
    return item ? item->GetCardValue(*this) : BigValue();
}

CardID CardDraw::GetRandomCard(CardRarity request, const LootDropTable* table,
                               std::span<const CardID> ignoreIDs) const {
    if (request == CardRarity::Ally) return GetRandomAllyID();
    // The table is rolled before All is tested, so a table that answers All still ends in one
    // rarity.
    if (request == CardRarity::DropTable) request = (table ? *table : defaultTable).GetRandomRarity(random);
    if (request == CardRarity::All) request = kRarities[random.Range(0, static_cast<int>(kRarities.size()))];
    const bool towersOnly = IsNewRequest(request) || IsDuplicateRequest(request);
    // The ignore list does not limit a tower draw, only the cards drawn to replace it.
    return ReplaceIfMaxLevel(towersOnly ? DrawTowerCard(request) : DrawByRarity(request, ignoreIDs), ignoreIDs);
}

CardID CardDraw::GetRandomAllyID() const {
    return PickFrom(pools.allyCards.cards, fallbacks.fallbackCardRandom);
}

CardID CardDraw::PickFrom(std::span<const CardID> ids, CardID fallback) const {
    return ids.empty() ? fallback : ids[random.Range(0, static_cast<int>(ids.size()))];
}

CardID CardDraw::DrawByRarity(CardRarity rarity, std::span<const CardID> ignoreIDs) const {
    const CardSet* set = pools.byRarity.Find(PlainRarity(rarity).value_or(CardRarity::Common));
    std::vector<CardID> candidates;
    if (set)
        for (CardID id : set->GetUnlocked(stagesVisited))
            if (std::find(ignoreIDs.begin(), ignoreIDs.end(), id) == ignoreIDs.end()) candidates.push_back(id);
    return PickFrom(candidates, fallbacks.fallbackCardRandom);
}

// PlainRarity is dereferenced unchecked, so only new and duplicate requests may come here.
// Candidates share one rarity, as a lower one is tried only while the list is empty.
CardID CardDraw::DrawTowerCard(CardRarity request) const {
    const bool wantsNew = IsNewRequest(request);
    std::vector<CardID> candidates;
    // Steps down in rarity until some tower fits.
    for (int rarity = static_cast<int>(*PlainRarity(request)); rarity > 0 && candidates.empty(); --rarity)
        for (const auto& tower : definitions) {
            if (!tower || tower->GetCardType() != CardType::TOWER) continue;
            if (!tower->lootboxDropable || static_cast<int>(tower->Rarity()) != rarity) continue;
            if (wantsNew ? CheckIfNew(*tower) : CheckIfUseful(*tower)) candidates.push_back(tower->cardID);
        }
    return PickFrom(candidates, wantsNew ? fallbacks.fallbackCardNew : fallbacks.fallbackCardDuplicate);
}

bool CardDraw::CheckIfNew(const CardSetup& definition) const {
    const CardData* card = Owned(definition.cardID);
    return (!card || card->IsNew()) && stagesVisited >= definition.stageUnlock;
}

// Tower levels are stored from zero, so level + 2 is the next level counted from one: a card
// stored at 3 asks for 5. A null requirement counts as not enough.
bool CardDraw::HasEnoughDuplicates(const CardSetup* definition, const CardData& card) const {
    const CardLevelUpRequirement* requirement =
        definition ? levels.GetRequirement(*definition, card.level + 2) : &CardLevelUpRequirement::ERROR();
    return requirement && std::uint64_t{card.available} >= requirement->duplicatesNeeded;
}

// A copy helps a card that is below its cap, or one at its cap that already holds the duplicates for its last level.
bool CardDraw::CheckIfUseful(const CardSetup& definition) const {
    const CardData* card = Owned(definition.cardID);
    if (!card || card->IsNew()) return false;
    return card->level < levels.LevelCap(definition.cardID) || HasEnoughDuplicates(&definition, *card);
}

// The default of 3 allows four redraws, at 3, 2, 1 and 0; at -1 a card that still has no use gives
// way to the fallback, which is not checked itself.
CardID CardDraw::ReplaceIfMaxLevel(CardID id, std::span<const CardID> ignoreIDs, int recursionProtection) const {
    for (;; --recursionProtection) {
        if (IsTowerCard(id) && GetTowerType(id) == TowerType::NONE) return id;
        const CardData* card = Owned(id);
        if (!card) return id;
        const auto definition = GetDefinition(id);
        const int levelsLeft = levels.LevelCap(id) - card->level;
        // With a cap of 10, a card at level 8 stays, one at 9 stays until it holds the copies for
        // its last level, and one at 10 is redrawn.
        if (levelsLeft > 1 || (levelsLeft == 1 && !HasEnoughDuplicates(definition.get(), *card))) return id;
        if (recursionProtection < 0) return fallbacks.fallbackCardRandom;
        id = DrawByRarity(definition ? definition->Rarity() : CardRarity::Common, ignoreIDs);
    }
}

}  // namespace game
