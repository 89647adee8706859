/*
 * Describes a fixed or random choice among the running tests.
 */
#pragma once

#include "game/Prelude.h"
#include "game/base/CohortType.h"
#include "game/base/values/Percentage.h"

namespace game {

// Declared only, because ABTestSettings holds a DebugCohort by value and its header includes this
// one.
struct ABTestSettings;

// How a developer build picks its cohort.
struct DebugCohort {
    NESTED_ENUM(ForceCohort, Previous, None, Randomized, UseIndex);

    int index = -1;
    ForceCohort cohortSelection = ForceCohort::UseIndex;

    CohortType GetCohort(const ABTestSettings& settings) const;

    static constexpr void Describe(auto& d) { FIELDS(d, index, cohortSelection); }
};

}  // namespace game
