#pragma once

#include "game/Prelude.h"
#include "game/economy/packs/PackOffer.h"
#include "game/economy/packs/PackSection.h"

namespace game {

struct OfferSettings;

// The running offer under its banner, as both the shop and the offer pop-up show it.
class OfferPackSection : public PackSection {
public:
    void Setup();
    void HandleUpdate() override;
    void UpdateShopData();

    // The offer that the section was set up for.
    IAP_OfferID Offer() const { return packOffer->offer; }
    bool InvalidOffer() const { return Offer() == IAP_OfferID::None || Offer() == IAP_OfferID::Completed; }

    HUB_PARTS(offerController, artSettings);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, packOffer, offerBanner, setOfferTitle, textTitle);
        FIELDS(d, setBanner, setBannerHighlight, setOfferEnds, setShade1, setShade2, setShade3, setShade4);
    }

private:
    void SetupSection();
    void HandleTheme(const OfferSettings& visuals);
    bool CheckOfferVisibility();

    Ref<PackOffer> packOffer;
    Ref<Image> offerBanner;
    Ref<SetTextLocalized> setOfferTitle;
    Ref<Text> textTitle;
    Event<Color> setBanner, setBannerHighlight, setOfferEnds, setShade1, setShade2, setShade3, setShade4;
};

}  // namespace game
