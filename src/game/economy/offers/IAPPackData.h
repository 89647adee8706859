/*
 * Holds the configured gem amount for each pack size, which GetValue picks by id; all six are
 * listed as required fields, beside their zero defaults.
 */
#pragma once

#include "game/Prelude.h"
#include "game/economy/offers/IAP_GemPackID.h"

namespace game {

// The gems in each size of gem pack.
struct IAPPackData {
    int GetValue(IAP_GemPackID id) const;

    static constexpr void Describe(auto& d) {
        REQUIRED_FIELDS(d, valuePackSmall, valuePackMedium, valuePackLarge, valuePackHuge, valuePackMega,
                        valuePackGiga);
    }

    int valuePackSmall = 0;
    int valuePackMedium = 0;
    int valuePackLarge = 0;
    int valuePackHuge = 0;
    int valuePackMega = 0;
    int valuePackGiga = 0;
};

}  // namespace game
