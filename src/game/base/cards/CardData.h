#pragma once

#include "game/Prelude.h"
#include "game/base/identity/CardIDFwd.h"

namespace game {

// The saved record of one owned card. The collection and every CardState of the card share one instance.
struct CardData {
    // True only of a card that was never received.
    bool IsNew() const { return level == 0 && available == 0 && total == 0; }

    static constexpr void Describe(auto& d) {
        ENGINE_FOR_EACH(d, Attribute, type, cardID, level, available, total, unlockedOnLevel, newToDeck);
    }

    // Filled in for allies only; everything else goes by the id.
    CardType type = CardType::NONE;
    CardID cardID = kNoCard;
    // Zero-based, except that allies start at 1.
    int level = 0;
    // Copies not yet spent on levels, and copies ever received. The first one counts in both.
    std::uint32_t available = 0;
    std::uint64_t total = 0;
    // The buy-button card's level when this card was found.
    int unlockedOnLevel = 0;
    bool newToDeck = false;
};

}  // namespace game
