#pragma once

#include "game/Prelude.h"
#include "game/economy/packs/PackSection.h"
#include "game/economy/shop/MediumCurrencyShopOption.h"

namespace game {

// The row that sells crystals for gems, in the shop and in the quick shop.
class MediumCurrencyShopSection : public PackSection {
public:
    void BuyMediumCurrency(MediumCurrencyShopOption& option);

    HUB_PARTS(mediumCurrency, premium);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        FIELDS(d, options);
    }

private:
    void OnInitialize() override;

    std::vector<Ref<MediumCurrencyShopOption>> options;
};

}  // namespace game
