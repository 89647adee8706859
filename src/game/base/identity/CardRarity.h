#pragma once

#include "game/Prelude.h"

namespace game {

// The four rarities of a card, followed by requests that only the drawing code understands: a tower card not yet
// owned, one already owned, an ally, any rarity, or a rarity rolled from a drop table.
// clang-format off
NAMED_ENUM(CardRarity,
    Common = 1, Rare = 2, Epic = 3, Legendary = 4,
    Common_New = 1337, Rare_New = 1338, Epic_New = 1339, Legendary_New = 1340,
    Common_Duplicate = 3333, Rare_Duplicate = 3334, Epic_Duplicate = 3335, Legendary_Duplicate = 3336,
    DropTable_Tower_Duplicate = 4000, Ally = 6000, All = 9998, DropTable = 9999);
// clang-format on

inline constexpr std::array<CardRarity, 4> kRarities{CardRarity::Common, CardRarity::Rare, CardRarity::Epic,
                                                     CardRarity::Legendary};

// The rarity itself, or the one that a new or duplicate request asks for.
std::optional<CardRarity> PlainRarity(CardRarity request);
bool IsNewRequest(CardRarity request);
bool IsDuplicateRequest(CardRarity request);
// The duplicate request of a rarity or of a new request. Anything else is an error, and comes back unchanged.
CardRarity ToDuplicate(CardRarity rarity);
// The translated label.
std::string GetRarityString(CardRarity rarity);

}  // namespace game
