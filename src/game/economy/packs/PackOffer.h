#pragma once

#include "game/Prelude.h"
#include "game/economy/packs/IAPOfferPack.h"
#include "game/economy/packs/UI_OfferPart.h"

namespace game {

// An offer's button in full dress: both parts, the value multiplier and the colours of its size.
class PackOffer : public IAPOfferPack {
public:
    void Setup() override;
    void ShowOffer(IAP_OfferID activeOffer);

    HUB_PARTS(artSettings);

    static constexpr void Describe(auto& d) {
        IAPOfferPack::Describe(d);
        REQUIRED_FIELDS(d, partA, partB, textEndsIn, textBuyButton, setValueMultiplier);
    }

private:
    Ref<UI_OfferPart> partA;
    Ref<UI_OfferPart> partB;
    Ref<Text> textEndsIn;
    Ref<Text> textBuyButton;
    Ref<SetTextCore> setValueMultiplier;
};

}  // namespace game
