#pragma once

#include "game/Prelude.h"
#include "game/economy/offers/IAP_GemPackID.h"
#include "game/economy/offers/IAP_OfferID.h"

namespace game {

// How the store knows a pack. A product is either a gem pack or an offer.
struct IAPProduct {
    void Check() const;
    static constexpr void Describe(auto& d) {
        REQUIRED_FIELDS(d, id, title, price);
        FIELDS(d, gems, offer);
    }

    std::string id;
    Term title;
    std::string price;
    IAP_GemPackID gems = IAP_GemPackID::INVALID;
    IAP_OfferID offer = IAP_OfferID::None;
};

}  // namespace game
