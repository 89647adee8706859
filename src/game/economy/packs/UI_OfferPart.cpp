/*
 * Fills one part of an offer: frame colours first, then the picture, the rarity banner and the
 * amount that suits the pack type. Steps that do not apply hide their element, so a part can be
 * set up again for another offer.
 */
#include "game/economy/packs/UI_OfferPart.h"

namespace game {

REGISTER(UI_OfferPart);

namespace {

void ShowAmount(SetTextCore& text, bool show, const std::string& format, int amount) {
    text.SetActive(show);
    // A hidden text keeps its old format and number.
    if (!show) return;
    text.stringFormat = format;
    text.SetText(amount);
}

}  // namespace

void UI_OfferPart::SetupPart(int specialCards, const OfferPartSettings& part, IAPOfferPackData::PackType type,
                             int amount) {
    using PackType = IAPOfferPackData::PackType;
    SetupTheme(part);
    SetupContent(part);
    SetupRarityBanner(part, specialCards);
    ShowAmount(*setGemAmount, type == PackType::Gems && amount > 0, formatGems, amount);
    ShowAmount(*setMediumAmount, type == PackType::MediumCurrency && amount > 0, formatMedium, amount);

    // One chest gets no sticker, three show a 3. The sticker's parent is switched, so everything
    // under it goes too.
    const bool hasSeveralLootboxes = type == PackType::Lootbox && amount > 1;
    setSticker->GetObject().Parent()->SetActive(hasSeveralLootboxes);
    if (hasSeveralLootboxes) setSticker->SetText(amount);
}

void UI_OfferPart::SetupTheme(const OfferPartSettings& part) {
    borderShine->SetActive(part.Has(PackBorderAnimation::Shine));
    animatedBorder->SetActive(part.Has(PackBorderAnimation::Ping));
    animatedBorder->color = part.colorPing;
    background->color = part.colorBackground;
    border->color = part.colorBorder;
}

// The old picture is destroyed at once because the loop runs until no child is left; a delayed
// destroy would never empty the list.
void UI_OfferPart::SetupContent(const OfferPartSettings& part) {
    while (!contentParent->Children().empty()) contentParent->Children().back()->DestroyImmediate();
    if (part.contentTemplate.path.empty()) return;

    const Ref<Object> picture = Instantiate(Content::LoadTemplate(part.contentTemplate.path), contentParent);
    // Anchors from 0 to 1 with zero offsets stretch the picture over its parent.
    picture->SetAnchors(Vec2(0), Vec2(1));
    picture->SetOffsets(Vec2(0), Vec2(0));
}

void UI_OfferPart::SetupRarityBanner(const OfferPartSettings& part, int specialCards) {
    const bool show = specialCards > 0 && !part.termBannerRarity.key.empty();
    rectRarityBanner->SetActive(show);
    if (!show) return;
    rectRarityBanner->SetSizeDelta({0, part.bannerSize});
    setRarityBanner->SetTerm(part.termBannerRarity);
    setRarityBanner->SetText(specialCards);
    setRarityBanner->SetColor(part.colorRarity);
}

}  // namespace game
