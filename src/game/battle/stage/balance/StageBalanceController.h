#pragma once

#include "game/Prelude.h"
#include "game/base/CohortType.h"
#include "game/battle/stage/balance/StageBalance.h"

namespace game {

// Hands a stage its balance. No test of balances is running, so every cohort gets the same one.
class StageBalanceController : public Component {
public:
    virtual std::shared_ptr<StageBalance> Init(CohortType cohort);
    std::shared_ptr<StageBalance> GetStageBalance(CohortType) const { return stageBalanceA; }
    bool IsInitialized() const { return isInitialized; }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, stageBalanceA);
    }

    std::shared_ptr<StageBalance> stageBalanceA;

private:
    bool isInitialized = false;
};

}  // namespace game
