#pragma once

#include "game/Prelude.h"
#include "game/base/CohortType.h"
#include "game/base/GameBehaviour.h"

namespace game {

// Holds the player's test cohort and its saved form. No test is running: every start clears the cohort, unless
// this run was told to force one.
class ABTestController : public GameBehaviour {
public:
    static constexpr std::string_view SAVE_Cohort = "AB_Cohort";

    bool ShouldABTest() const { return false; }
    // Also moves a cohort that an older version kept in the preferences into the save.
    std::string GetCohortString();
    CohortType GetPlayerCohort();
    bool PlayerIsInACohort() const;
    void PlacePlayerInCohort(CohortType cohort);
    void SetForcedCohort(CohortType cohort);
    // The cohort that the command line or the developer's picker chose, which outlasts every restart.
    static std::optional<CohortType> OverriddenCohort();
    // The assignment of a first launch, for when a test runs.
    void InitializeCohort(bool debugging);

    CohortType chosenCohort = CohortType::None;

    HUB_PARTS(remote, prefs, save, gameSettings);

protected:
    void OnInitialize() override;

private:
    CohortType ChooseDebugCohort();
    CohortType DrawCohort();
};

}  // namespace game
