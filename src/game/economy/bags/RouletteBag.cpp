/*
 * Logs the tower bag's appearance, answers a tap with its screen or by closing the bag, and has
 * the level manager close it once its time has run out.
 */
#include "game/economy/bags/RouletteBag.h"

#include "game/base/BaseGameController.h"
#include "game/base/identity/AdPlacement.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/TowerController.h"
#include "game/battle/towers/spots/TowerSpotController.h"
#include "game/hub/GameSettings.h"
#include "game/services/analytics/Analytics.h"
#include "game/ui/screens/InfoScript.h"

namespace game {

REGISTER(RouletteBag);

void RouletteBag::OnShown() {
    Analytics::LogRV(Analytics::RVLogType::Shown, AdPlacement::RouletteBag);
    // The deadline is in game time, the same clock that HandleUpdate compares it with.
    hideTime = controllers->run.GameTime() + controllers->gameSettings->bonusPickup.rouletteBagShowDuration;
}

void RouletteBag::OnTapped() {
    // Without a stash tower there is nothing to level up, so the bag closes and no video is
    // offered.
    if (controllers->stageActive->GetRandomStashTower())
        controllers->infoBox->PushRouletteBag();
    else
        controllers->levelManager->CloseRouletteBag();
}

void RouletteBag::HandleUpdate() {
    if (Shown() && hideTime <= controllers->run.GameTime()) controllers->levelManager->CloseRouletteBag();
}

}  // namespace game
