/*
 * Maps a gem pack size to its configured gem amount; INVALID and any value outside the named sizes
 * yield 0 instead of an error.
 */
#include "game/economy/offers/IAPPackData.h"

namespace game {

int IAPPackData::GetValue(IAP_GemPackID id) const {
    switch (id) {
        case IAP_GemPackID::Small: return valuePackSmall;
        case IAP_GemPackID::Medium: return valuePackMedium;
        case IAP_GemPackID::Large: return valuePackLarge;
        case IAP_GemPackID::Huge: return valuePackHuge;
        case IAP_GemPackID::Mega: return valuePackMega;
        case IAP_GemPackID::Giga: return valuePackGiga;
        default: return 0;
    }
}

}  // namespace game
