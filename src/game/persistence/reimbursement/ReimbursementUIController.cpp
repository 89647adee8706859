/*
 * Shows what is owed in gems and in money each time the page opens, and pays both on one press.
 * The gem total worked out on opening is kept and handed over as it stands on redeeming, so the
 * player gets the figure that was shown.
 */
#include "game/persistence/reimbursement/ReimbursementUIController.h"

#include "game/base/BaseGameController.h"
#include "game/base/settings/PremiumShopData.h"
#include "game/base/ui/SetTextCore.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/hub/GameSettings.h"
#include "game/persistence/reimbursement/ReimbursementController.h"
#include "game/ui/AudioController.h"

namespace game {

REGISTER(ReimbursementUIController);

Task ReimbursementUIController::ShowInfoPopup() {
    co_await Seconds{0.1};
    co_await InfoPopup::ShowInfoPopup();
}

void ReimbursementUIController::OpenPage() {
    InfoPopup::OpenPage();
    UpdateReimbursementValue();
    buttonAccept->SetInteractable(true);
    controllers->audio->PlayPopupSound(AudioController::PopUpSoundType::Default);
}

void ReimbursementUIController::UpdateReimbursementValue() {
    const std::optional<PremiumShopLevels>& levels = controllers->premium->levels;
    // Without recorded levels the total is a default value, and the text is still sent.
    totalValue = levels ? controllers->gameSettings->premiumShop->ValueOf(*levels) : BigValue();
    onChangeRewardValue.Invoke(totalValue.ValueString());

    const BigValue money = controllers->reimbursement->TowerLossReimbursement();
    moneyText->SetActive(money > 0);
    if (money > 0) moneyText->SetText(money.ValueString());
}

void ReimbursementUIController::RedeemReimbursement() {
    // Disabled before paying, so a second press cannot redeem again; OpenPage enables it anew.
    buttonAccept->SetInteractable(false);
    controllers->premium->FinalizeReimbursement(totalValue);
    controllers->reimbursement->RewardReimbursement();
    Close();
}

}  // namespace game
