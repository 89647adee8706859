/*
 * Takes a tile from the pool and readies it for display under the caller's object.
 */
#include "game/services/ads/kickstart/KickstartOfferController.h"

#include "game/base/values/TimeFormatter.h"
#include "game/services/ads/kickstart/KickstartOffer.h"

namespace game {

REGISTER(KickstartOfferController);

Ref<KickstartOffer> KickstartOfferController::Spawn(Object& parent) {
    Ref<KickstartOffer> tile = Activate();
    // The tile finds its way back to the pool through this link, so it is set at every spawn.
    tile->controller = this;
    tile->Initialize(*this);
    tile->GetObject().SetParent(&parent, false);
    tile->GetObject().SetLocalScale(1);
    tile->Show();
    return tile;
}

}  // namespace game
