#pragma once

#include "game/Prelude.h"
#include "game/base/CohortType.h"
#include "game/base/cards/DropReplacer.h"
#include "game/base/cards/DropResult.h"

namespace game {

// The player's test cohort, and what it changes in a chest.
struct LootboxCohort {
    CohortType cohort = CohortType::None;
    // For the cohorts that are shown no gems.
    std::span<const DropReplacer> replacerNoGemsCohort;
};

// How many drops of each kind a chest's definition rolls.
struct LootboxDropCounts {
    int regular = 0;
    int premium = 0;
    int rv = 0;
};

// One rolled chest. The profile keeps it until the chest is claimed, so an interrupted opening resumes with the same
// cards.
struct LootBoxResult {
    std::vector<DropResult> AllResults() const;
    // False when the definition, which gives the counts, has changed since the roll.
    bool CheckSizes(const LootboxDropCounts& box) const;
    // The cohorts that are shown no gems get other cards in their place.
    void HandleCohort(const LootboxCohort& cohort);
    void Replace(std::span<const DropReplacer> replacers);

    static constexpr void Describe(auto& d) { FIELDS(d, resultRegular, resultPremium, resultRV); }

    std::vector<DropResult> resultRegular;
    // Rolled and kept, but never granted.
    std::vector<DropResult> resultPremium;
    // The extra drops that the overview offers.
    std::vector<DropResult> resultRV;
};

}  // namespace game
