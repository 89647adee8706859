#include "game/battle/stage/display/BossFXController.h"

#include "game/battle/stage/StageScript.h"
#include "game/hub/GameController.h"
#include "game/ui/hud/InGameMenu.h"
#include "game/ui/hud/UI_BossFX.h"

namespace game {

REGISTER(BossFXController);

void BossFXController::OnBossStage() {
    gameController->inGameMenu->bossFX->OnBossStage();
    gameController->stageActive->SetPathColor(pathColorOverride);
}

void BossFXController::OnBossDefeated() {
    gameController->inGameMenu->bossFX->OnBossDefeated();
    gameController->stageActive->ResetPathColor();
}

void BossFXController::OnPlayerLost() {
    gameController->inGameMenu->bossFX->OnPlayerLost();
    gameController->stageActive->ResetPathColor();
}

}  // namespace game
