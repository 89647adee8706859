/*
 * Answers questions about launches, runs and the first version by asking BaseGameController
 * through its class name, so no hub instance is involved and the answers are worked out there.
 */
#include "game/base/HubLaunches.h"

#include "game/base/BaseGameController.h"

namespace game {

int HubLaunches::RunsPlayed() const {
    return BaseGameController::RunsPlayed();
}

int HubLaunches::GameCount() const {
    return BaseGameController::GameCount();
}

int HubLaunches::LaunchCount() const {
    return BaseGameController::LaunchCount();
}

bool HubLaunches::IsFirstRun() const {
    return BaseGameController::IsFirstRun();
}

std::string HubLaunches::FirstVersion() {
    return BaseGameController::FirstVersion();
}

bool HubLaunches::HasLatestSaveGame() {
    return BaseGameController::HasLatestSaveGame();
}

}  // namespace game
