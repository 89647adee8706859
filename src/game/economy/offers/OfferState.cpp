/*
 * Moves the saved ladder position by stepping through enum values, so the result depends on the
 * enum's order.
 */
#include "game/economy/offers/OfferState.h"

namespace game {

using enum IAP_OfferID;

void OfferState::SetActiveOffer(IAP_OfferID offer) {
    save_dirtyState = true;
    if (offer == None || offer > Completed) {
        eventOffer = offer;
        return;
    }
    // Left in place, the starter pack would go on hiding the new offer.
    if (eventOffer == StarterPack) eventOffer = None;
    currentOffer = offer;
}

IAP_OfferID OfferState::DetermineNextOffer(bool canUpgradeCategory) const {
    const IAP_OfferID active = ActiveOffer();
    if (active == None || active == StarterPack) return SmallA;
    if (active >= Completed) return None;

    const auto after = [active](int steps) { return static_cast<IAP_OfferID>(static_cast<int>(active) + steps); };
    // Buying SmallA skips SmallB and gives MediumA; timing out gives SmallB.
    if (active == lastBoughtOffer) return after(IsVariantB(active) ? 1 : 2);
    if (!IsVariantB(active)) return after(1);
    return canUpgradeCategory && active != HugeB ? after(1) : None;
}

}  // namespace game
