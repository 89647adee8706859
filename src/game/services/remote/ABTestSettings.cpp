/*
 * Gives each running test and the control group an equal share of the tested players. A player who
 * fails the percentage test gets None.
 */
#include "game/services/remote/ABTestSettings.h"

namespace game {

float ABTestSettings::CohortChance() const {
    // The extra one is the control group: two running tests give 100 / 3, about 33.3 percent each.
    return runningABTests.empty() ? 0 : 100 / static_cast<float>(runningABTests.size() + 1);
}

CohortType ABTestSettings::GetCohort() const {
    if (!percentageToTest.Test()) return CohortType::None;
    float draw = Random::Value() * 100;
    for (const Cohort& test : runningABTests)
        if ((draw -= CohortChance()) < 0) return test.type;
    return CohortType::Control;
}

std::vector<CohortType> ABTestSettings::GetCohorts(bool runningOnly) const {
    if (!runningOnly) return EnumValues<CohortType>();
    std::vector<CohortType> cohorts{CohortType::None, CohortType::Control};
    for (const Cohort& test : runningABTests) cohorts.push_back(test.type);
    return cohorts;
}

}  // namespace game
