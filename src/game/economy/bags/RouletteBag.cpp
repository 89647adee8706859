#include "game/economy/bags/RouletteBag.h"

#include "game/services/analytics/Analytics.h"
#include "game/GameController.h"
#include "game/GameSettings.h"
#include "game/InfoScript.h"
#include "game/LevelManagerScript.h"
#include "game/StageScript.h"
#include "game/TowerController.h"
#include "game/TowerSpotController.h"

namespace game {

REGISTER(RouletteBag);

void RouletteBag::OnShown() {
    Analytics::LogRV(Analytics::RVLogType::Shown, AdPlacement::RouletteBag);
    hideTime = gameController->GameTime() + gameSettings().bonusPickup.rouletteBagShowDuration;
}

void RouletteBag::OnTapped() {
    if (gameController->stageActive->spots->GetRandomStashTower())
        gameController->infoBox->PushRouletteBag();
    else
        gameController->levelManager->CloseRouletteBag();
}

void RouletteBag::HandleUpdate() {
    if (Shown() && hideTime <= gameController->GameTime()) gameController->levelManager->CloseRouletteBag();
}

}  // namespace game
