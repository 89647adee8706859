#pragma once

#include "game/Prelude.h"
#include "game/economy/offers/IAP_OfferID.h"
#include "game/economy/offers/OfferPartSettings.h"

namespace game {

// The look of one size of offer.
struct OfferSettings {
    static bool UsesVariantParts(IAP_OfferID offer) { return IsVariantB(offer); }

    static constexpr void Describe(auto& d) {
        REQUIRED_FIELDS(d, bannerSprite, buttonSprite, partA_A, partA_B);
        FIELDS(d, partB_A, partB_B, textOutline, banner, bannerHighlight, offerEnds, shade1, shade2, shade3, shade4);
    }

    Sprite bannerSprite;
    Sprite buttonSprite;
    Color textOutline = Color::Hex(0x1d2545);
    Color banner, bannerHighlight, offerEnds, shade1, shade2, shade3, shade4;
    // Variant first, then part: `partB_A` is the first part of a B offer.
    OfferPartSettings partA_A, partA_B, partB_A, partB_B;
};

// The looks of all offers.
struct OfferArtSettingsObject {
    // Null for None and Completed.
    const OfferSettings* GetVisuals(IAP_OfferID offer) const;

    static constexpr void Describe(auto& d) {
        REQUIRED_FIELDS(d, offerStarterVisuals, offerSmallVisuals, offerMediumVisuals, offerLargeVisuals,
                        offerHugeVisuals, offerEvent_AutoSpawn);
    }

    OfferSettings offerStarterVisuals;
    OfferSettings offerSmallVisuals;
    OfferSettings offerMediumVisuals;
    OfferSettings offerLargeVisuals;
    OfferSettings offerHugeVisuals;
    OfferSettings offerEvent_AutoSpawn;
};

}  // namespace game
