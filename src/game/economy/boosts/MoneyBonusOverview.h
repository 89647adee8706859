/*
 * Adds the money boost's accept operation to the shared boost screen and describes it after the
 * base's own fields.
 */
#pragma once

#include "game/Prelude.h"
#include "game/economy/boosts/BonusOverviewScript.h"

namespace game {

// The money boost's screen.
class MoneyBonusOverview : public BonusOverviewScript {
public:
    void AcceptMoneyBonus();

    HUB_PARTS(ads);

    static constexpr void Describe(auto& d) {
        BonusOverviewScript::Describe(d);
        OPERATIONS(d, AcceptMoneyBonus);
    }
};

}  // namespace game
