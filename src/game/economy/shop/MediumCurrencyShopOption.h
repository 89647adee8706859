#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/settings/MediumCurrencyPackData.h"
#include "game/base/ui/SetTextCore.h"

namespace game {

class MediumCurrencyShopSection;

// The button of one pack of crystals. Without a pack of its type in the settings it cannot be pressed.
class MediumCurrencyShopOption : public GameBehaviour {
public:
    BigValue Amount() const { return data ? data->mediumCurrencyGain : BigValue(); }
    Vec2 ParticleSpawnOrigin() const { return premiumCurrencyCostText->GetObject().Position(); }

    HUB_PARTS(gameSettings);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, button, mediumCurrencyGainText, premiumCurrencyCostText, packType);
    }

    Ref<MediumCurrencyShopSection> shopSection;
    std::optional<MediumCurrencyPackData> data;

private:
    void OnInitialize() override;
    void BuyMediumCurrency();

    Ref<Button> button;
    Ref<SetTextCore> mediumCurrencyGainText;
    Ref<SetTextCore> premiumCurrencyCostText;
    MediumCurrencyPackType packType = MediumCurrencyPackType::INVALID;
};

}  // namespace game
