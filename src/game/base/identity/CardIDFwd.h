#pragma once

#include "game/Prelude.h"
#include "game/base/identity/CardRarity.h"
#include "game/base/identity/CardType.h"
#include "game/base/identity/TowerType.h"

// The card ids as a header that holds or passes one needs them: declared, with what an id says of its card and the
// ids that the rules reach by what they are. Their members are in CardID.h, which only the sources that name a card
// include, and their names in CardID.cpp, so that a new card rebuilds those alone.

namespace game {

enum class CardID;
// The ids' names, for content, saves and logs.
const engine::EnumTable& TableOf(CardID);
// CardID::INVALID, for headers that only declare the ids.
inline constexpr CardID kNoCard = static_cast<CardID>(-1);

// An id is its rarity times 100000 plus a category. An item's category tells what it pays; a tower's is 10000, plus
// 1000 times its family's place in kCardFamilies, plus a variant, 0 being the family's plain tower. The builders below
// take one of the four rarities.
inline constexpr int kCardRaritySpan = 100000;
inline constexpr int kFirstTowerCategory = 10000;
inline constexpr int kTowerFamilySpan = 1000;
inline constexpr std::array kCardFamilies{TowerType::SLOW,   TowerType::STC, TowerType::DOT,
                                          TowerType::SPLASH, TowerType::AB,  TowerType::AIR};

// The plain tower card of a family at a rarity: CardID::C_TowerSTC for STC; kNoCard for a kind of shot or creep
// that has no cards.
constexpr CardID TowerCard(TowerType family, CardRarity rarity = CardRarity::Common) {
    for (std::size_t place = 0; place < kCardFamilies.size(); ++place)
        if (kCardFamilies[place] == family)
            return static_cast<CardID>(static_cast<int>(rarity) * kCardRaritySpan + kFirstTowerCategory +
                                       static_cast<int>(place) * kTowerFamilySpan);
    return kNoCard;
}

// The card that pays an item at a rarity: CardID::C_Money for Money; kNoCard for None.
constexpr CardID ItemCard(ItemType item, CardRarity rarity = CardRarity::Common) {
    constexpr std::array categories{-1, 0, 100, 400};
    const int category = categories[static_cast<std::size_t>(item)];
    return category < 0 ? kNoCard : static_cast<CardID>(static_cast<int>(rarity) * kCardRaritySpan + category);
}

// CardID::C_TowerSTC, the common rapid tower, which a card request names when its content names none.
inline constexpr CardID kFirstTowerCard = TowerCard(TowerType::STC);
// CardID::C_Stash and CardID::C_Roulette, the cards of the stash and of the buy button, which every player holds.
inline constexpr CardID kStashCard = static_cast<CardID>(kCardRaritySpan + 200);
inline constexpr CardID kRouletteCard = static_cast<CardID>(kCardRaritySpan + 300);

// What an id says of its card, with no definition at hand.
CardType GetCardType(CardID id);
bool IsTowerCard(CardID id);
TowerType GetTowerType(CardID id);
// By the first letter of the id's name; Common for an id without one.
CardRarity GetCardRarity(CardID id);
// By the id's number; empty outside the four rarities.
std::optional<CardRarity> RarityDigit(CardID id);
// By the id's number. An id outside the four rarities is an error, and Common.
CardRarity GetRarity(CardID id);

}  // namespace game
