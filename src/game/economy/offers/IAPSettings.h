#pragma once

#include "game/Prelude.h"
#include "game/base/cards/CardDropper.h"
#include "game/base/cards/LootDropTable.h"
#include "game/economy/offers/IAPOfferPackData.h"
#include "game/economy/offers/IAP_GemPackID.h"
#include "game/economy/offers/IAP_OfferID.h"

namespace game {

// The gems in each size of gem pack.
struct IAPPackData {
    int GetValue(IAP_GemPackID id) const;

    static void Describe(auto& d) {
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

// How the store knows a pack. A product is either a gem pack or an offer.
struct IAPProduct {
    void Check() const;
    static void Describe(auto& d) {
        REQUIRED_FIELDS(d, id, title, price);
        FIELDS(d, gems, offer);
    }

    std::string id;
    Term title;
    std::string price;
    IAP_GemPackID gems = IAP_GemPackID::INVALID;
    IAP_OfferID offer = IAP_OfferID::None;
};

// The rows that the daily deal draws from, and what its cards cost.
struct DailyDealSettings {
    struct DailyDealOffer {
        static void Describe(auto& d) { REQUIRED_FIELDS(d, card1, card2, card3); }

        CardDropper::DropData card1;
        CardDropper::DropData card2;
        CardDropper::DropData card3;
    };

    struct DailyDealPrices {
        // In crystals; -1 for a rarity that is not sold.
        int PriceOf(CardRarity rarity) const;

        static void Describe(auto& d) { FIELDS(d, common, rare, epic, legendary); }

        int common = 10;
        int rare = 50;
        int epic = 200;
        int legendary = 1000;
    };

    void Check() const;
    static void Describe(auto& d) { FIELDS(d, refreshTime, offers, ignoreCards, dropCounts, dropTable, prices); }

    // In hours.
    float refreshTime = 24;
    std::vector<DailyDealOffer> offers;
    std::vector<CardID> ignoreCards;
    CardDropper::DropCount dropCounts;
    LootDropTable dropTable;
    DailyDealPrices prices;
};

// Everything that the shop sells through the store, and the daily deal.
struct IAPSettings {
    // Null for None and Completed.
    const IAPOfferPackData* GetOfferData(IAP_OfferID offer) const;
    // Null for a pack that is not on sale.
    const IAPProduct* FindProduct(IAP_GemPackID gems, IAP_OfferID offer) const;

    static void Describe(auto& d) {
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
