#pragma once

#include "game/Prelude.h"
#include "game/economy/offers/DailyDealSettings.h"
#include "game/economy/offers/IAPOfferPackData.h"
#include "game/economy/offers/IAPPackData.h"
#include "game/economy/offers/IAPProduct.h"
#include "game/economy/offers/IAP_GemPackID.h"
#include "game/economy/offers/IAP_OfferID.h"

namespace game {

// Everything that the shop sells through the store, and the daily deal.
struct IAPSettings {
    // Null for None and Completed.
    const IAPOfferPackData* GetOfferData(IAP_OfferID offer) const;
    // Null for a pack that is not on sale.
    const IAPProduct* FindProduct(IAP_GemPackID gems, IAP_OfferID offer) const;

    static constexpr void Describe(auto& d) {
        REQUIRED_FIELDS(d, products, packData, starterPackData, smallOfferAPackData, smallOfferBPackData,
                        mediumOfferAPackData, mediumOfferBPackData, largeOfferAPackData, largeOfferBPackData,
                        hugeOfferAPackData, hugeOfferBPackData, packDataEvent_AutoSpawn, dailyDealSettings);
    }

    std::vector<IAPProduct> products;
    IAPPackData packData;
    IAPOfferPackData starterPackData;
    IAPOfferPackData smallOfferAPackData;
    IAPOfferPackData smallOfferBPackData;
    IAPOfferPackData mediumOfferAPackData;
    IAPOfferPackData mediumOfferBPackData;
    IAPOfferPackData largeOfferAPackData;
    IAPOfferPackData largeOfferBPackData;
    IAPOfferPackData hugeOfferAPackData;
    IAPOfferPackData hugeOfferBPackData;
    IAPOfferPackData packDataEvent_AutoSpawn;
    DailyDealSettings dailyDealSettings;
};

}  // namespace game
