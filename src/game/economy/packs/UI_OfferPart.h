#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/ui/SetTextLocalized.h"
#include "game/economy/offers/IAPOfferPackData.h"
#include "game/economy/offers/OfferPartSettings.h"

namespace game {

// Shows one of an offer's two parts: a framed picture with the amount, or with the number of chests
// and of the cards that they guarantee.
class UI_OfferPart : public GameBehaviour {
public:
    void SetupPart(int specialCards, const OfferPartSettings& part, IAPOfferPackData::PackType type, int amount);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, contentParent, rectRarityBanner, setRarityBanner, animatedBorder, setSticker, setGemAmount,
                        setMediumAmount, border, borderShine, background);
        FIELDS(d, formatGems, formatMedium);
    }

private:
    void SetupTheme(const OfferPartSettings& part);
    void SetupContent(const OfferPartSettings& part);
    void SetupRarityBanner(const OfferPartSettings& part, int specialCards);

    Ref<Object> contentParent;
    Ref<Object> rectRarityBanner;
    Ref<SetTextLocalized> setRarityBanner;
    Ref<Image> animatedBorder;
    Ref<SetTextCore> setSticker;
    Ref<SetTextCore> setGemAmount;
    Ref<SetTextCore> setMediumAmount;
    Ref<Image> border;
    Ref<Image> borderShine;
    Ref<Image> background;
    std::string formatGems = "<sprite=0>{0}";
    std::string formatMedium = "<sprite=0>{0}";
};

}  // namespace game
