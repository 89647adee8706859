#pragma once

#include "game/Prelude.h"
#include "game/economy/offers/IAP_OfferID.h"

namespace game {

// The saved position on the offer ladder. The starter pack and the event offer stand outside the
// ladder, and hide its current offer while they run.
struct OfferState {
    static constexpr const char* SAVE_OfferState = "OfferState";

    IAP_OfferID ActiveOffer() const { return eventOffer != IAP_OfferID::None ? eventOffer : currentOffer; }
    void SetActiveOffer(IAP_OfferID offer);
    // A purchase leads to the next size; a time-out to the other variant first. None at the ladder's end.
    IAP_OfferID DetermineNextOffer(bool canUpgradeCategory) const;

    static constexpr void Describe(auto& d) {
        FIELDS(d, nextOfferTrigger, eventOffer, currentOffer, lastBoughtOffer, startedOffer, offerStarted);
    }

    bool save_dirtyState = false;
    // The one-based island from which the next offer may start; 0 while unset.
    int nextOfferTrigger = 0;
    IAP_OfferID eventOffer = IAP_OfferID::None;
    IAP_OfferID currentOffer = IAP_OfferID::None;
    IAP_OfferID lastBoughtOffer = IAP_OfferID::None;
    bool startedOffer = false;
    DateTime offerStarted;
};

}  // namespace game
