/*
 * Copies its pack from the settings at initialization and passes presses on to the section, which
 * makes the purchase from that copy.
 */
#include "game/economy/shop/MediumCurrencyShopOption.h"

#include "game/base/BaseGameController.h"
#include "game/base/settings/MediumCurrencySettings.h"
#include "game/economy/shop/MediumCurrencyShopSection.h"
#include "game/hub/GameSettings.h"

namespace game {

REGISTER(MediumCurrencyShopOption);

void MediumCurrencyShopOption::OnInitialize() {
    const MediumCurrencyPackData* pack = controllers->gameSettings->MediumCurrency->TryGetPackData(packType);
    button->SetInteractable(pack != nullptr);
    // Leaves data empty and adds no click listener, so a press can reach the section only from an
    // option that has its pack.
    if (!pack) return;
    data = *pack;
    mediumCurrencyGainText->SetText(pack->mediumCurrencyGain);
    premiumCurrencyCostText->SetText(pack->hardCurrencyPrice);
    button->onClick.AddLazyListener(this, &MediumCurrencyShopOption::BuyMediumCurrency);
}

void MediumCurrencyShopOption::BuyMediumCurrency() {
    PlayButtonSound();
    shopSection->BuyMediumCurrency(*this);
}

}  // namespace game
