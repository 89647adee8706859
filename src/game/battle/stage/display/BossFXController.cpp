/*
 * Switches the menu's boss display and the road tint together, on for a boss stage and off when it
 * ends.
 */
#include "game/battle/stage/display/BossFXController.h"

#include "game/battle/stage/StageScript.h"
#include "game/ui/hud/InGameMenu.h"
#include "game/ui/hud/UI_BossFX.h"

namespace game {

REGISTER(BossFXController);

void BossFXController::OnBossStage() {
    controllers->inGameMenu->OnBossStage();
    controllers->stageActive->SetPathColor(pathColorOverride);
}

void BossFXController::OnBossDefeated() {
    controllers->inGameMenu->OnBossDefeated();
    controllers->stageActive->ResetPathColor();
}

// A loss resets the road just as a victory does, so the tint does not outlast the boss wave.
void BossFXController::OnPlayerLost() {
    controllers->inGameMenu->OnPlayerLost();
    controllers->stageActive->ResetPathColor();
}

}  // namespace game
