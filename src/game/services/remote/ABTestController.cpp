/*
 * Settles which test cohort the player belongs to and writes its name to the save.
 * InitializeCohort either resumes a stored cohort or chooses one, by the debug setting or by a
 * draw, and stores the choice unless it is None. A platform override is applied earlier, in
 * OnInitialize, through the same storing step.
 */
#include "game/services/remote/ABTestController.h"

#include "game/base/persistence/ISaveController.h"
#include "game/hub/GameSettings.h"
#include "game/services/remote/ABTestSettings.h"
#include "game/services/remote/RemoteController.h"
#include "platform/Services.h"

namespace game {

REGISTER(ABTestController);

void ABTestController::OnInitialize() {
    chosenCohort = CohortType::None;
    controllers->save->DeleteKey(SAVE_Cohort);
    // Forcing also stores the name, so a later InitializeCohort outside debugging finds it and
    // does not draw.
    if (const auto forced = OverriddenCohort()) SetForcedCohort(*forced);
}

std::optional<CohortType> ABTestController::OverriddenCohort() {
    return ParseEnum<CohortType>(platform::Get().app.cohortOverride);
}

// Reading may also write: a name found only in the preferences is moved to the save, and the save
// wins when both have one.
std::string ABTestController::GetCohortString() {
    std::string cohort = controllers->save->GetString(SAVE_Cohort);
    if (!cohort.empty()) return cohort;
    cohort = controllers->prefs->GetString(SAVE_Cohort);
    if (cohort.empty()) return cohort;
    // Stored before the old entry is deleted, so the name is in at least one place throughout.
    controllers->save->SetString(SAVE_Cohort, cohort);
    controllers->prefs->DeleteKey(SAVE_Cohort);
    return cohort;
}

CohortType ABTestController::GetPlayerCohort() {
    return ParseEnum<CohortType>(GetCohortString()).value_or(CohortType::None);
}

bool ABTestController::PlayerIsInACohort() const {
    // Looks at the save alone, so a name still in the preferences goes unseen until
    // GetCohortString has moved it.
    return controllers->save->HasKey(SAVE_Cohort);
}

void ABTestController::PlacePlayerInCohort(CohortType cohort) {
    Log::Info("[AB] Placing user in cohort: " + EnumText(cohort));
    controllers->save->SetString(SAVE_Cohort, EnumName(cohort));
}

void ABTestController::SetForcedCohort(CohortType cohort) {
    Log::Info("[AB] Forcing user as: " + EnumText(cohort));
    if (chosenCohort != cohort) Log::Info("[AB] Removing from previous group.");
    chosenCohort = cohort;
    PlacePlayerInCohort(cohort);
}

void ABTestController::InitializeCohort(bool debugging) {
    const ABTestSettings& tests = *controllers->gameSettings->ABTestData;
    if (debugging) Log::Info("[AB] This is a debug / editor build, initializing AB ...");

    // When debugging, a cohort is kept only if the setting says Previous. Otherwise any stored
    // name is kept, even one that no longer parses and so resumes as None.
    const bool keepsCohort =
        debugging ? tests.debugCohort.cohortSelection == DebugCohort::ForceCohort::Previous && PlayerIsInACohort()
                  : !GetCohortString().empty();
    if (keepsCohort) {
        chosenCohort = GetPlayerCohort();
        Log::Info(debugging ? "[AB] resuming as cohort: " + EnumText(chosenCohort)
                            : "[AB] IsFirstRun, but user already has cohort");
        return;
    }

    chosenCohort = debugging ? ChooseDebugCohort() : DrawCohort();
    // None is not stored, so this call leaves no record for a player outside the test.
    if (chosenCohort == CohortType::None)
        return Log::Info("[AB] User is NOT in a valid cohort, it won't send any events.");
    Log::Info(Format("[AB] Selected as test user, with {0:F2} % chance per cohort group", tests.CohortChance()));
    PlacePlayerInCohort(chosenCohort);
}

CohortType ABTestController::ChooseDebugCohort() {
    const ABTestSettings& tests = *controllers->gameSettings->ABTestData;
    const CohortType cohort = tests.debugCohort.GetCohort(tests);
    Log::Info(cohort == CohortType::None
                  ? "[AB] Removing user from cohort (debug forced NO cohort)"
                  : "[AB] Placing user in cohort: " + EnumText(cohort) + " (debug forced cohort)");
    return cohort;
}

CohortType ABTestController::DrawCohort() {
    Log::Info("[AB] First launch for this user, initializing AB ...");
    ABTestSettings& tests = *controllers->gameSettings->ABTestData;
    // Must precede GetCohort for the remote split to affect the draw. It changes the shared
    // settings, so later readers see it too; without remote data their own percentage stands.
    if (controllers->remote->HasData()) tests.percentageToTest.SetPercent(controllers->remote->CohortSplit());
    return tests.GetCohort();
}

}  // namespace game
