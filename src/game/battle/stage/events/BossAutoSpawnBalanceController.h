/*
 * Fixes the event balance template to BossAutoSpawnBalance, which gives a concrete type to
 * register.
 */
#pragma once

#include "game/Prelude.h"
#include "game/battle/stage/events/EventStageBalance.h"
#include "game/battle/stage/events/EventStageBalanceController.h"

namespace game {

class BossAutoSpawnBalanceController : public EventStageBalanceController<BossAutoSpawnBalance> {};

}  // namespace game
