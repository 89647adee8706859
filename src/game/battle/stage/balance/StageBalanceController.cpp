/*
 * Marks itself initialized and returns the one balance, whatever cohort is passed in.
 */
#include "game/battle/stage/balance/StageBalanceController.h"

namespace game {

REGISTER(StageBalanceController);

std::shared_ptr<StageBalance> StageBalanceController::Init(CohortType cohort) {
    isInitialized = true;
    return GetStageBalance(cohort);
}

}  // namespace game
