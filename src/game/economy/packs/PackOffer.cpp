/*
 * Dresses an offer's button from two sources: the pack data gives the amounts and value types, the
 * art settings give the colours, the button sprite and the looks of both parts. ShowOffer runs
 * Setup just for the matching offer, and Setup stops early when either source has nothing for it.
 */
#include "game/economy/packs/PackOffer.h"

#include "game/base/DevLog.h"
#include "game/economy/offers/OfferArtSettingsObject.h"
#include "game/hub/ArtSettings.h"

namespace game {

REGISTER(PackOffer);

void PackOffer::Setup() {
    IAPOfferPack::Setup();
    const IAPOfferPackData* data = Data();
    if (!data) return;
    const OfferSettings* visuals =
        controllers->artSettings->offers ? controllers->artSettings->offers->GetVisuals(offer) : nullptr;
    if (!visuals) return DevLog::LogError(this, "PackOffer has error: {0}\n{1}", EnumName(offer), "no visuals");

    textEndsIn->outlineColor = visuals->textOutline;
    textBuyButton->outlineColor = visuals->textOutline;
    setValueMultiplier->SetText(data->valueMultiplier);
    // A variant offer takes the partB looks for both of its parts; the amounts and types come from
    // the same data either way.
    const bool variant = OfferSettings::UsesVariantParts(offer);
    partA->SetupPart(specialCardAmount, variant ? visuals->partB_A : visuals->partA_A, data->valueTypeA, data->amountA);
    partB->SetupPart(specialCardAmountB, variant ? visuals->partB_B : visuals->partA_B, data->valueTypeB,
                     data->amountB);
    OverrideNormalButtonSprite(visuals->buttonSprite);
}

void PackOffer::ShowOffer(IAP_OfferID activeOffer) {
    SetActive(activeOffer == offer);
    if (activeOffer == offer) Setup();
}

}  // namespace game
