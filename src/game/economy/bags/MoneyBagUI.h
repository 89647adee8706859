#pragma once

#include "game/Prelude.h"
#include "game/economy/bags/BonusPickupUI.h"

namespace game {

// The money bag's screen. The reward is a multiple of the next tower's price.
class MoneyBagUI : public BonusPickupUI {
public:
    void OpenPage() override;
    void AcceptMoneyBag();

    HUB_PARTS(ads, economy, gameSettings);

    static constexpr void Describe(auto& d) {
        BonusPickupUI::Describe(d);
        OPERATIONS(d, AcceptMoneyBag);
    }

private:
    void CalculateMoneyReward();
};

}  // namespace game
