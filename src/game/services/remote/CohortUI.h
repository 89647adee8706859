#pragma once

#include "game/Prelude.h"
#include "game/base/components/LoadNextSceneAfter.h"
#include "game/services/remote/ABTestSettings.h"

namespace game {

// The cohort picker of a developer build. It holds the launch until a cohort is chosen for this run, and stays
// out of the way when the command line has named one already.
class CohortUI : public Component {
public:
    void SetCohort(CohortType cohort);

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, tests, buttonTemplate, content, nextScene);
        FIELDS(d, showOnlyRunningCohorts);
    }

protected:
    void OnCreate() override;

private:
    std::shared_ptr<ABTestSettings> tests;
    bool showOnlyRunningCohorts = true;
    Ref<Button> buttonTemplate;
    Ref<Object> content;
    Ref<LoadNextSceneAfter> nextScene;
};

}  // namespace game
