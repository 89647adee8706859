/*
 * Returns a reward tile to the pool that spawned it, moving it under the pool's own object before
 * deactivating it.
 */
#include "game/services/ads/kickstart/KickstartOffer.h"

#include "game/base/values/TimeFormatter.h"
#include "game/services/ads/kickstart/KickstartOfferController.h"

namespace game {

REGISTER(KickstartOffer);

void KickstartOffer::Deactivate() {
    GetObject().SetParent(&controller->GetObject(), false);
    controller->Deactivate(*this, true);
}

}  // namespace game
