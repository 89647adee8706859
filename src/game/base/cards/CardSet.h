#pragma once

#include "game/Prelude.h"
#include "game/base/cards/CardSetup.h"

namespace game {

// Cards in the order in which they unlock, with a table of how many are open after each number of visited islands.
class CardSet {
public:
    // Cards that unlock at this stage or later have no place in the table: they open once it is outgrown.
    static constexpr int stageUnlockCuttOff = 999;

    CardSet() = default;
    explicit CardSet(std::vector<const CardSetup*> definitions);

    int GetStageCountLimit(int stagesVisited) const;
    std::span<const CardID> GetUnlocked(int stagesVisited) const;

    std::vector<CardID> cards;
    std::vector<int> unlockedByStageCount;
};

}  // namespace game
