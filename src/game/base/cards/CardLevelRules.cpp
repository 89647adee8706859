/*
 * Chooses the level cap and the level-up requirement of a card from its type and, where that
 * matters, its rarity. CardDraw compares both with the owned record to decide whether another copy
 * is of use.
 */
#include "game/base/cards/CardLevelRules.h"

#include "game/base/cards/ItemCardSetup.h"

namespace game {

int CardLevelRules::LevelCap(CardID id) const {
    const CardType type = GetCardType(id);
    // With no real cap, a roulette card keeps more than one level left and is not replaced in
    // draws.
    if (type == CardType::ROULETTE) return std::numeric_limits<int>::max();
    if (type == CardType::STASH) return maxLevelStash;
    return GetCardRarity(id) == CardRarity::Legendary ? maxLevelLegendaryCards : maxLevelCards;
}

const CardLevelUpRequirement* CardLevelRules::GetRequirement(const CardSetup& definition, int level) const {
    const CardType type = GetCardType(definition.cardID);
    if (type == CardType::STASH) return GetCLUR(level, cardsNeededStash);
    if (type == CardType::ROULETTE) return GetCLUR(level, cardsNeededRoulette);
    if (type != CardType::TOWER) return nullptr;
    switch (definition.Rarity()) {
        case CardRarity::Rare: return GetCLUR(level, cardsNeededRare);
        case CardRarity::Epic: return GetCLUR(level, cardsNeededEpic);
        case CardRarity::Legendary: return GetCLUR(level, cardsNeededLegendary);
        default: return GetCLUR(level, cardsNeededCommon);
    }
}

}  // namespace game
