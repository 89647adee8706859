/*
 * Joins, counts and rewrites the three drop lists of a chest. HandleCohort chooses the replacers
 * and Replace applies them in place, so the sizes that CheckSizes compares do not change.
 */
#include "game/base/cards/LootBoxResult.h"

namespace game {

std::vector<DropResult> LootBoxResult::AllResults() const {
    std::vector<DropResult> all;
    for (const auto* drops : {&resultRegular, &resultPremium, &resultRV})
        all.insert(all.end(), drops->begin(), drops->end());
    return all;
}

bool LootBoxResult::CheckSizes(const LootboxDropCounts& box) const {
    return std::ssize(resultRegular) == box.regular && std::ssize(resultPremium) == box.premium &&
           std::ssize(resultRV) == box.rv;
}

void LootBoxResult::HandleCohort(const LootboxCohort& cohort) {
    // Any other cohort keeps its drops as rolled.
    if (cohort.cohort == CohortType::GemsLow || cohort.cohort == CohortType::GemsHigh)
        Replace(cohort.replacerNoGemsCohort);
}

void LootBoxResult::Replace(std::span<const DropReplacer> replacers) {
    // Replacers run in turn and can chain: A to B followed by B to C turns an A into a C, while
    // the opposite order leaves it at B.
    for (const DropReplacer& replacer : replacers)
        for (auto* drops : {&resultRegular, &resultPremium, &resultRV}) replacer.Replace(*drops);
}

}  // namespace game
