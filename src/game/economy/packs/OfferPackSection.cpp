/*
 * Dresses the offer section for the ladder's current offer and keeps it matched. Setup copies the
 * offer into the pack, applies title and theme, then initializes the pack and its price. Later
 * updates go through CheckOfferVisibility, which hides the section without a running offer and
 * repeats Setup when the offer has changed.
 */
#include "game/economy/packs/OfferPackSection.h"

#include "game/base/BaseGameController.h"
#include "game/base/DevLog.h"
#include "game/economy/offers/OfferArtSettingsObject.h"
#include "game/economy/offers/OfferController.h"
#include "game/hub/ArtSettings.h"

namespace game {

REGISTER(OfferPackSection);

namespace {

// Both variants of a size share a title. An offer without a case gets an empty term.
std::string_view TitleTerm(IAP_OfferID offer) {
    using enum IAP_OfferID;
    switch (offer) {
        case SmallA:
        case SmallB: return "offerPackSmall";
        case MediumA:
        case MediumB: return "offerPackMedium";
        case LargeA:
        case LargeB: return "offerPackLarge";
        case HugeA:
        case HugeB: return "offerPackHuge";
        case StarterPack: return "starterPackTitle";
        case Event_AutoSpawn: return "offerEventA";
        default: return {};
    }
}

}  // namespace

void OfferPackSection::Setup() {
    // Set first, since the validity check, the theme and the pack's own setup all depend on it.
    packOffer->offer = controllers->offerController->CurrentOffer();
    if (InvalidOffer()) return;
    SetupSection();
    packOffer->Show();
    packOffer->Initialize(*this, {this, &OfferPackSection::Buy}, {this, &OfferPackSection::OnPurchase});
    packOffer->UpdateShopdata();
}

void OfferPackSection::SetupSection() {
    // Missing art is logged and leaves the previous look in place; Setup still goes on to prepare
    // the pack.
    if (!controllers->artSettings->offers) return DevLog::LogError(this, "Artsetting Offers is missing");
    const OfferSettings* visuals = controllers->artSettings->offers->GetVisuals(Offer());
    if (!visuals) return DevLog::LogError(this, "offer is missing visuals: {0}", EnumName(Offer()));
    setOfferTitle->SetTerm(TitleTerm(Offer()));
    HandleTheme(*visuals);
}

void OfferPackSection::HandleTheme(const OfferSettings& visuals) {
    offerBanner->sprite = visuals.bannerSprite;
    textTitle->outlineColor = visuals.textOutline;
    setBanner.Invoke(visuals.banner);
    setBannerHighlight.Invoke(visuals.bannerHighlight);
    setOfferEnds.Invoke(visuals.offerEnds);
    setShade1.Invoke(visuals.shade1);
    setShade2.Invoke(visuals.shade2);
    setShade3.Invoke(visuals.shade3);
    setShade4.Invoke(visuals.shade4);
}

bool OfferPackSection::CheckOfferVisibility() {
    const OfferController& ladder = *controllers->offerController;
    // An active offer that has no pack data is hidden as well.
    const bool isRunning = ladder.IsOfferActive() && ladder.CurrentOfferData();
    SetActive(isRunning);
    // Setup is repeated only on a change, such as SmallA timing out into SmallB.
    if (isRunning && Offer() != ladder.CurrentOffer()) Setup();
    return isRunning;
}

void OfferPackSection::HandleUpdate() {
    if (CheckOfferVisibility()) packOffer->HandleUpdate();
}

void OfferPackSection::UpdateShopData() {
    if (!CheckOfferVisibility()) return;
    // The pack hides itself when its offer ends or is bought, so it has to be shown again here.
    packOffer->Show();
    packOffer->UpdateShopdata();
}

}  // namespace game
