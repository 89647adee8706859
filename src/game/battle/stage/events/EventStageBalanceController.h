/*
 * Adds a typed event balance to the inherited stage balance, so that an event stage reads both
 * from one object.
 */
#pragma once

#include "game/Prelude.h"
#include "game/battle/stage/balance/StageBalanceController.h"

namespace game {

// Hands an event stage both of its balances.
template <class Balance>
class EventStageBalanceController : public StageBalanceController {
public:
    const Balance& EventBalance() const { return eventBalanceA; }

    // A missing stage balance fails too, and it is tested first so that a null is not
    // dereferenced.
    void Check() const {
        Require(stageBalanceA && stageBalanceA->stageStartWave == 0,
                "an event stage starts at wave 0, or its bosses shift");
    }
    static constexpr void Describe(auto& d) {
        StageBalanceController::Describe(d);
        REQUIRED_FIELDS(d, eventBalanceA);
    }

    Balance eventBalanceA;
};

}  // namespace game
