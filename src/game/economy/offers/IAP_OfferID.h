#pragma once

#include "game/Prelude.h"

namespace game {

// The offer packs. The values are saved, and the ladder compares them: smaller is earlier.
NAMED_ENUM(IAP_OfferID, None, SmallA, SmallB, MediumA, MediumB, LargeA, LargeB, HugeA, HugeB, Completed, StarterPack,
           Event_AutoSpawn);

inline bool IsVariantB(IAP_OfferID offer) {
    using enum IAP_OfferID;
    return offer == SmallB || offer == MediumB || offer == LargeB || offer == HugeB;
}

}  // namespace game
