#pragma once

#include "game/Prelude.h"
#include "game/base/cards/CardData.h"
#include "game/base/cards/CardLevelUpRequirement.h"
#include "game/base/cards/CardSet.h"
#include "game/base/cards/DropResult.h"
#include "game/base/cards/LootDropTable.h"
#include "game/base/values/BigValue.h"

namespace game {

// The caps and level-up tables of cards, as the settings give them.
struct CardLevelRules {
    // The highest level a card reaches; the buy-button card has no cap.
    int LevelCap(CardID id) const;
    // The price of reaching a one-based level; null for a card that has none.
    const CardLevelUpRequirement* GetRequirement(const CardSetup& definition, int level) const;

    int maxLevelCards = 0;
    int maxLevelLegendaryCards = 0;
    int maxLevelStash = 0;
    std::span<const CardLevelUpRequirement> cardsNeededCommon;
    std::span<const CardLevelUpRequirement> cardsNeededRare;
    std::span<const CardLevelUpRequirement> cardsNeededEpic;
    std::span<const CardLevelUpRequirement> cardsNeededLegendary;
    std::span<const CardLevelUpRequirement> cardsNeededStash;
    std::span<const CardLevelUpRequirement> cardsNeededRoulette;
};

}  // namespace game
