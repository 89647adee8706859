/*
 * Adds a reward text and an accept operation to the common bag screen.
 */
#pragma once

#include "game/Prelude.h"
#include "game/base/ui/SetTextStyled.h"
#include "game/economy/bags/BonusPickupUI.h"

namespace game {

// The crystal bag's screen.
class MediumCurrencyBagUI : public BonusPickupUI {
public:
    void OpenPage() override;
    void AcceptMediumCurrencyBag();

    HUB_PARTS(ads, gameSettings);

    static constexpr void Describe(auto& d) {
        BonusPickupUI::Describe(d);
        // Required, because OpenPage writes to it without checking that it is there.
        REQUIRED_FIELDS(d, rewardText);
        OPERATIONS(d, AcceptMediumCurrencyBag);
    }

private:
    Ref<SetTextStyled> rewardText;
};

}  // namespace game
