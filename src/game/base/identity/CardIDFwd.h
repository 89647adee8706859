#pragma once

#include "game/Prelude.h"
#include "game/base/identity/CardRarity.h"
#include "game/base/identity/CardType.h"
#include "game/base/identity/TowerType.h"

// The card ids as a header that holds or passes one needs them: declared, with what an id says of its card. Their
// members are in CardID.h, which only the sources that name a card include, and their names in CardID.cpp, so that a
// new card rebuilds those alone.

namespace game {

enum class CardID;
// The ids' names, for content, saves and logs.
const engine::EnumTable& TableOf(CardID);
// CardID::INVALID, for headers that only declare the ids.
inline constexpr CardID kNoCard = static_cast<CardID>(-1);
// CardID::C_TowerSTC, the common rapid tower, which a card request names when its content names none.
inline constexpr CardID kFirstTowerCard = static_cast<CardID>(111000);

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
