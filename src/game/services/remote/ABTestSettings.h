#pragma once

#include "game/Prelude.h"
#include "game/base/CohortType.h"
#include "game/base/values/Percentage.h"
#include "game/services/remote/DebugCohort.h"

namespace game {

// One running test.
struct Cohort {
    CohortType type = CohortType::Control;

    std::string_view Name() const { return EnumName(type); }

    static constexpr void Describe(auto& d) { FIELDS(d, type); }
};

// The tests that are running, and the draw that puts a new player into one of them or into the control group.
struct ABTestSettings {
    Percentage percentageToTest{100};
    std::vector<Cohort> runningABTests;
    DebugCohort debugCohort;

    // The percentage of tested players that each group gets.
    float CohortChance() const;
    CohortType GetCohort() const;
    std::vector<CohortType> GetCohorts(bool runningOnly) const;

    static constexpr void Describe(auto& d) { FIELDS(d, percentageToTest, runningABTests, debugCohort); }
};

}  // namespace game
