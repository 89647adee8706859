#pragma once

#include "game/Prelude.h"
#include "game/base/identity/KickstartType.h"
#include "game/base/pools/PrefabPool.h"
#include "game/base/values/BigValue.h"
#include "game/services/ads/kickstart/KickstartOffer.h"

namespace game {

// The pool of the tiles of one kind of reward.
class KickstartOfferController : public PrefabPool<KickstartOffer> {
public:
    Ref<KickstartOffer> Spawn(Object& parent);
};

}  // namespace game
