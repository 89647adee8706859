/*
 * Builds one button for each cohort on offer and holds back the next scene until one is pressed,
 * which stores that cohort's name as the override.
 */
#include "game/services/remote/CohortUI.h"

#include "game/hub/app/SplashScreenFade.h"
#include "platform/Services.h"

namespace game {

REGISTER(CohortUI);

void CohortUI::OnCreate() {
    const platform::AppInfo& app = platform::Get().app;
    if (!app.isDeveloperBuild || !app.cohortOverride.empty()) return Hide();

    // Reached only when the picker is shown, so a hidden picker never holds the launch.
    nextScene->SetEnabled(false);
    for (const CohortType cohort : tests->GetCohorts(showOnlyRunningCohorts)) {
        const Ref<Button> button = Instantiate(buttonTemplate, content);
        button->GetObject().GetComponentInChildren<Text>()->SetText(EnumName(cohort));
        button->onClick.AddListener(this, [this, cohort] { SetCohort(cohort); });
        button->Show();
    }
}

void CohortUI::SetCohort(CohortType cohort) {
    platform::Get().app.cohortOverride = EnumName(cohort);
    nextScene->GoNow();
    Hide();
}

}  // namespace game
