#include "game/BossFXController.h"

#include "game/GameController.h"
#include "game/InGameMenu.h"
#include "game/StageScript.h"
#include "game/UI_BossFX.h"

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
