/*
 * Sells crystal packs to the screen that holds this section. A purchase reports the click, spends
 * the premium currency, grants the crystals, starts the particles, tells the screen and last
 * reports success.
 */
#include "game/economy/shop/MediumCurrencyShopSection.h"

#include "game/base/BaseGameController.h"
#include "game/base/ui/UI_TargetedParticles.h"
#include "game/economy/PublisherEvent.h"
#include "game/economy/currency/MediumCurrencyController.h"
#include "game/economy/currency/PremiumCurrencyController.h"

namespace game {

REGISTER(MediumCurrencyShopSection);

void MediumCurrencyShopSection::OnInitialize() {
    for (const Ref<MediumCurrencyShopOption>& option : options) {
        // Set before Initialize adds the click listener, because a press goes through this
        // pointer.
        option->shopSection = this;
        option->Initialize(*this);
    }
}

void MediumCurrencyShopSection::BuyMediumCurrency(MediumCurrencyShopOption& option) {
    const MediumCurrencyPackData& pack = option.data.value();
    const auto report = [&pack](std::string_view outcome) {
        // The enum's number becomes part of the event name: a type with the value 2 gives
        // "BuyBrush2_click". Renumbering the enum would change the names.
        LogPublisherEvent(fmt::format("BuyBrush{}_{}", static_cast<int>(pack.type), outcome));
    };
    report("click");

    IHandleIAP_Pack& shop = ShopController();
    const std::string sink = "MediumCurrency_" + pack.mediumCurrencyGain.ToString();
    if (!controllers->premium->SpendPremiumCurrency(pack.hardCurrencyPrice, ResourceItemType::MediumCurrency, sink))
        return shop.CantAfford(CurrencyType::Hard);

    // Must come before OnPurchase, where the quick shop compares the new balance with the price to
    // decide whether to close.
    controllers->mediumCurrency->GainCurrency(pack.mediumCurrencyGain, MediumCurrencySource::PremiumCurrency);
    shop.ParticlesMediumCurrency()->PlayOverTime(option.ParticleSpawnOrigin(), shop.TargetMediumCurrency(),
                                                 static_cast<float>(pack.purchaseParticleSpawnCount));
    shop.OnPurchase(option);
    report("success");
}

}  // namespace game
