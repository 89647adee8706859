/*
 * Registers the controller, whose behaviour comes whole from its base template.
 */
#include "game/battle/stage/events/BossAutoSpawnBalanceController.h"

namespace game {

REGISTER(BossAutoSpawnBalanceController);

}  // namespace game
