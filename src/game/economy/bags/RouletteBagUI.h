#pragma once

#include "game/Prelude.h"
#include "game/base/ui/SetTextLocalized.h"
#include "game/economy/bags/BonusPickupUI.h"

namespace game {

// The tower bag's screen. The reward is a number of levels for one tower of the stash.
class RouletteBagUI : public BonusPickupUI {
public:
    void OpenPage() override;
    void AcceptRouletteBag();

    HUB_PARTS(ads, gameSettings);

    static constexpr void Describe(auto& d) {
        BonusPickupUI::Describe(d);
        REQUIRED_FIELDS(d, rewardText);
        OPERATIONS(d, AcceptRouletteBag);
    }

private:
    Ref<SetTextLocalized> rewardText;
};

}  // namespace game
