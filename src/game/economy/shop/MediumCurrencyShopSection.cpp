#include "game/economy/shop/MediumCurrencyShopSection.h"

#include "game/base/BaseGameController.h"
#include "game/base/settings/MediumCurrencySettings.h"
#include "game/base/ui/UI_TargetedParticles.h"
#include "game/economy/PublisherEvent.h"
#include "game/economy/currency/MediumCurrencyController.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/hub/GameSettings.h"

namespace game {

REGISTER(MediumCurrencyShopOption);
REGISTER(MediumCurrencyShopSection);

void MediumCurrencyShopOption::OnInitialize() {
    const MediumCurrencyPackData* pack = controllers->gameSettings->MediumCurrency->TryGetPackData(packType);
    button->SetInteractable(pack != nullptr);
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

void MediumCurrencyShopSection::OnInitialize() {
    for (const Ref<MediumCurrencyShopOption>& option : options) {
        option->shopSection = this;
        option->Initialize(*this);
    }
}

void MediumCurrencyShopSection::BuyMediumCurrency(MediumCurrencyShopOption& option) {
    const MediumCurrencyPackData& pack = option.data.value();
    const auto report = [&pack](std::string_view outcome) {
        LogPublisherEvent(fmt::format("BuyBrush{}_{}", static_cast<int>(pack.type), outcome));
    };
    report("click");

    IHandleIAP_Pack& shop = ShopController();
    const std::string sink = "MediumCurrency_" + pack.mediumCurrencyGain.ToString();
    if (!controllers->premium->SpendPremiumCurrency(pack.hardCurrencyPrice, ResourceItemType::MediumCurrency, sink))
        return shop.CantAfford(CurrencyType::Hard);

    controllers->mediumCurrency->GainCurrency(pack.mediumCurrencyGain, MediumCurrencySource::PremiumCurrency);
    shop.ParticlesMediumCurrency()->PlayOverTime(option.ParticleSpawnOrigin(), shop.TargetMediumCurrency(),
                                                 static_cast<float>(pack.purchaseParticleSpawnCount));
    shop.OnPurchase(option);
    report("success");
}

}  // namespace game
