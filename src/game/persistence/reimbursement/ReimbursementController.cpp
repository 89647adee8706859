/*
 * Works out what a lost tower layout is worth when the controller starts, and pays it when the
 * reward is claimed. Only the flag is saved; the amount is priced afresh at each start, from the
 * roulette price at that moment.
 */
#include "game/persistence/reimbursement/ReimbursementController.h"

#include "game/base/BaseGameController.h"
#include "game/economy/Economy.h"
#include "game/hub/GameSettings.h"
#include "game/ui/screens/InfoScript.h"

namespace game {

REGISTER(ReimbursementController);

void ReimbursementController::OnInitialize() {
    PersistedGameBehaviour::OnInitialize();
    if (!state.reimburseTowerLoss) return;
    towerLossReimbursement =
        controllers->gameSettings->reimbursement.towerReimbursementCount * controllers->economy->GetRoulettePrice();
    controllers->infoBox->PushReimbursement();
}

void ReimbursementController::SetReimburseTowerLoss(bool value) {
    state.reimburseTowerLoss = value;
    SetDirty();
}

void ReimbursementController::RewardReimbursement() {
    // The amount stays in memory after the payout, so clearing the flag is what stops a second
    // call from paying again.
    if (state.reimburseTowerLoss && towerLossReimbursement > 0) controllers->economy->GainMoney(towerLossReimbursement);
    SetReimburseTowerLoss(false);
}

}  // namespace game
