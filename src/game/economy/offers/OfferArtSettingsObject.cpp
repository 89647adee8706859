/*
 * Picks the look of an offer. Both variants of a size share one entry, so SmallA and SmallB return
 * offerSmallVisuals, and the caller chooses the parts with UsesVariantParts.
 */
#include "game/economy/offers/OfferArtSettingsObject.h"

namespace game {

const OfferSettings* OfferArtSettingsObject::GetVisuals(IAP_OfferID offer) const {
    using enum IAP_OfferID;
    switch (offer) {
        case SmallA:
        case SmallB: return &offerSmallVisuals;
        case MediumA:
        case MediumB: return &offerMediumVisuals;
        case LargeA:
        case LargeB: return &offerLargeVisuals;
        case HugeA:
        case HugeB: return &offerHugeVisuals;
        case StarterPack: return &offerStarterVisuals;
        case Event_AutoSpawn: return &offerEvent_AutoSpawn;
        default: return nullptr;
    }
}

}  // namespace game
