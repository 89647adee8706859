#pragma once

#include "game/Prelude.h"
#include "game/base/identity/CurrencyType.h"
#include "game/base/ui/InfoPopup.h"

namespace game {

class IAP_Pack;
class MediumCurrencyShopOption;

// A screen that sells packs. Its sections tell it what was bought, and what the player could not pay.
class IHandleIAP_Pack : public InfoPopup {
public:
    // Where bought currency flies to; empty on a screen without counters.
    virtual Ref<Object> TargetMediumCurrency() const { return nullptr; }
    virtual Ref<Object> TargetHardCurrency() const { return nullptr; }

    virtual void OnPurchase(IAP_Pack& pack) = 0;
    virtual void OnPurchase(MediumCurrencyShopOption& /*option*/) {}
    virtual void CantAfford(CurrencyType /*currencyType*/) {}
};

}  // namespace game
