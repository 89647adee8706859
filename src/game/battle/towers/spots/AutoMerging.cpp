#include "game/base/values/TimeFormatter.h"
#include "game/battle/stage/StageScript.h"
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"
#include "game/tutorial/TutorialController.h"
#include "game/world/PlayerController.h"

namespace game {

// The loop that merges equal towers in the stash without the player.

bool GameController::HasAutoMergePermanent() const {
    return stageActive && !stageActive->IsEventStage();
}

bool GameController::HasAutoMergeTime() const {
    return playerController->AutoMergeUntil() > CurrentTime();
}

bool GameController::NeverAutoMerged() const {
    return playerController->AutoMergeUntil() == DateTime::Min();
}

std::string GameController::GetAutoMergeTimeString() const {
    return TimeFormatter::Format(playerController->AutoMergeUntil() - CurrentTime());
}

void GameController::AddAutoMergeTime(TimeSpan add, bool fromRV) {
    playerController->AddAutoMergeTime(CurrentTime(), add, fromRV);
}

void GameController::StartAutoMerging() {
    if (!isAutoMerging) isAutoMerging = StartTask(AutoMerge());
}

Task GameController::AutoMerge() {
    while (IsNotRunning()) co_await NextFrame{};
    co_await NextFrame{};
    while (HasAutoMerge()) {
        co_await Seconds{gameSettings->autoMerge.autoMergeDelay};
        while (IsPaused() || tutorialController->IsTutorial()) co_await NextFrame{};
        stageActive->HandleAutoMerge();
    }
    playerController->SetAutoMergeWithRV(false);
}

}  // namespace game
