/*
 * Turns the developer's selection into a cohort: a random draw, a fixed running test, or None.
 */
#include "game/services/remote/DebugCohort.h"

#include "game/services/remote/ABTestSettings.h"

namespace game {

CohortType DebugCohort::GetCohort(const ABTestSettings& settings) const {
    if (cohortSelection == ForceCohort::Randomized) return settings.GetCohort();
    // The default index of -1 fails this check and gives None.
    if (cohortSelection == ForceCohort::UseIndex && index >= 0 && index < std::ssize(settings.runningABTests))
        return settings.runningABTests[index].type;
    return CohortType::None;
}

}  // namespace game
