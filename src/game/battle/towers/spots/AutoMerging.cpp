/*
 * Runs automatic merging as a single task that lasts while it is permanent or granted time
 * remains. The granted time is kept by the player controller and compared with the hub's clock.
 */
#include "game/battle/towers/spots/AutoMerging.h"

#include "game/base/BaseGameController.h"
#include "game/base/values/TimeFormatter.h"
#include "game/battle/stage/StageScript.h"
#include "game/hub/GameSettings.h"
#include "game/tutorial/TutorialGates.h"
#include "game/world/PlayerController.h"

namespace game {

bool AutoMerging::HasAutoMergePermanent() const {
    return controllers->stageActive && !controllers->stageActive->IsEventStage();
}

bool AutoMerging::HasAutoMergeTime() const {
    return controllers->playerController->AutoMergeUntil() > controllers->clock.Now();
}

bool AutoMerging::NeverAutoMerged() const {
    return controllers->playerController->AutoMergeUntil() == DateTime::Min();
}

std::string AutoMerging::GetAutoMergeTimeString() const {
    return TimeFormatter::Format(controllers->playerController->AutoMergeUntil() - controllers->clock.Now());
}

void AutoMerging::AddAutoMergeTime(TimeSpan add, bool fromRV) {
    controllers->playerController->AddAutoMergeTime(controllers->clock.Now(), add, fromRV);
}

void AutoMerging::StartAutoMerging() {
    // While the handle is set no second task starts, so frequent tower changes do not quicken the
    // merging.
    if (!isAutoMerging) isAutoMerging = host->StartTask(AutoMerge());
}

Task AutoMerging::AutoMerge() {
    while (controllers->run.IsNotRunning()) co_await NextFrame{};
    co_await NextFrame{};
    // The right to merge is checked before the delay, so time that runs out during the wait still
    // yields one last attempt.
    while (HasAutoMerge()) {
        co_await Seconds{controllers->gameSettings->autoMerge.autoMergeDelay};
        while (controllers->run.IsPaused() || controllers->tutorial->IsTutorial()) co_await NextFrame{};
        controllers->stageActive->HandleAutoMerge();
    }
    // Reached only when neither kind of automatic merging applies any more.
    controllers->playerController->SetAutoMergeWithRV(false);
}

}  // namespace game
