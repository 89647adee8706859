#include "game/economy/offers/IAPSettings.h"

#include "game/base/identity/CardID.h"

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

void IAPProduct::Check() const {
    // The id is also the source that the gems are reported under.
    Require(!id.empty() && id.size() <= 16, "a product id has 1 to 16 characters");
    Require((gems == IAP_GemPackID::INVALID) != (offer == IAP_OfferID::None), "a product is either gems or an offer");
}

void DailyDealSettings::Check() const {
    Require(refreshTime > 0, "a daily deal must last some time");
    // A deal grants cards and money only, so it would charge for these and give nothing.
    using enum CardID;
    for (const CardID id : {C_Gems, R_Gems, E_Gems, L_Gems, C_BossGems50, C_BossGems100, C_MediumCurrency,
                            R_MediumCurrency, E_MediumCurrency, L_MediumCurrency}) {
        Require(offers.empty() || std::find(ignoreCards.begin(), ignoreCards.end(), id) != ignoreCards.end(),
                "ignoreCards must keep " + EnumText(id) + " out of the deal");
        for (const DailyDealOffer& row : offers)
            Require(row.card1.cardID != id && row.card2.cardID != id && row.card3.cardID != id,
                    "a deal cannot sell " + EnumText(id));
    }
}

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

const IAPProduct* IAPSettings::FindProduct(IAP_GemPackID gems, IAP_OfferID offer) const {
    for (const IAPProduct& product : products)
        if (product.gems == gems && product.offer == offer) return &product;
    return nullptr;
}

}  // namespace game
