/*
 * Sorts cards by unlock stage and counts how many are open at each one, so that the unlocked cards
 * are a prefix of a single list.
 */
#include "game/base/cards/CardSet.h"

namespace game {

CardSet::CardSet(std::vector<const CardSetup*> definitions) {
    // The table below relies on rising stages: a lower stage after a higher one would make resize
    // cut counts off.
    std::stable_sort(definitions.begin(), definitions.end(),
                     [](const CardSetup* a, const CardSetup* b) { return a->stageUnlock < b->stageUnlock; });
    for (const CardSetup* definition : definitions) {
        cards.push_back(definition->cardID);
        const int stage = definition->stageUnlock;
        if (stage < 0 || stage >= stageUnlockCuttOff) continue;
        // Stages without a card repeat the count before them: cards at stages 0, 0 and 3 give 2,
        // 2, 2, 3.
        unlockedByStageCount.resize(stage + 1, unlockedByStageCount.empty() ? 0 : int{unlockedByStageCount.back()});
        ++unlockedByStageCount.back();
    }
}

int CardSet::GetStageCountLimit(int stagesVisited) const {
    if (stagesVisited < std::ssize(unlockedByStageCount)) return unlockedByStageCount[stagesVisited];
    return static_cast<int>(cards.size());
}

std::span<const CardID> CardSet::GetUnlocked(int stagesVisited) const {
    return std::span(cards).first(GetStageCountLimit(stagesVisited));
}

}  // namespace game
