#pragma once

#include "game/Prelude.h"
#include "game/base/Events.h"
#include "game/base/ui/InfoPopup.h"

namespace game {

class SetTextCore;

// The screen that pays back what older versions sold or lost: gems for retired upgrades, money for towers.
class ReimbursementUIController : public InfoPopup {
public:
    void OpenPage() override;
    void RedeemReimbursement();

    HUB_PARTS(premium, reimbursement, audio, gameSettings);

    static constexpr void Describe(auto& d) {
        InfoPopup::Describe(d);
        REQUIRED_FIELDS(d, buttonAccept, moneyText);
        FIELDS(d, onChangeRewardValue);
        OPERATIONS(d, RedeemReimbursement);
    }

private:
    Task ShowInfoPopup() override;
    void UpdateReimbursementValue();

    Ref<Button> buttonAccept;
    Ref<SetTextCore> moneyText;
    StringEvent onChangeRewardValue;
    BigValue totalValue;
};

}  // namespace game
