/*
 * Finds the content of an offer and the store product that sells a pack. Both lookups return
 * pointers into this settings object, so they must not outlive it.
 */
#include "game/economy/offers/IAPSettings.h"

namespace game {

const IAPOfferPackData* IAPSettings::GetOfferData(IAP_OfferID offer) const {
    switch (offer) {
        case IAP_OfferID::SmallA: return &smallOfferAPackData;
        case IAP_OfferID::SmallB: return &smallOfferBPackData;
        case IAP_OfferID::MediumA: return &mediumOfferAPackData;
        case IAP_OfferID::MediumB: return &mediumOfferBPackData;
        case IAP_OfferID::LargeA: return &largeOfferAPackData;
        case IAP_OfferID::LargeB: return &largeOfferBPackData;
        case IAP_OfferID::HugeA: return &hugeOfferAPackData;
        case IAP_OfferID::HugeB: return &hugeOfferBPackData;
        case IAP_OfferID::StarterPack: return &starterPackData;
        case IAP_OfferID::Event_AutoSpawn: return &packDataEvent_AutoSpawn;
        default: return nullptr;
    }
}

// Both ids must match: a gem pack is sought with offer None, an offer with gems INVALID. If two
// products match, the first wins.
const IAPProduct* IAPSettings::FindProduct(IAP_GemPackID gems, IAP_OfferID offer) const {
    for (const IAPProduct& product : products)
        if (product.gems == gems && product.offer == offer) return &product;
    return nullptr;
}

}  // namespace game
