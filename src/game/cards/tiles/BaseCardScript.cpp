/*
 * Draws a card's state onto a tile, mostly through events that the tile's parts listen to.
 * SetupBase comes first in each use, as it stores the card and works out the stage lock and the
 * price in copies that the progress methods read. SetupDrop builds on it for loot: it shows either
 * an item's value or a progress bar, then adds the dropped copies, at once or through a delayed
 * fill task. Optional parts go through ShowIf and SetSprite, which skip those that are not set.
 */
#include "game/cards/tiles/BaseCardScript.h"

#include "game/cards/collection/CardController.h"
#include "game/cards/tiles/CardVisual.h"
#include "game/hub/ArtSettings.h"

namespace game {

namespace {

// Stand in for the price of a card that has no level-up, so that its bar never fills.
constexpr std::uint64_t kNeverOwned = 9'999'999'999;
constexpr std::uint64_t kNeverLocked = 123'123'123'123;

// The share is not capped: 12 of 10 gives 1.2, which SetFillbarFinalState takes as full. The whole
// must not be zero.
float Share(std::uint64_t part, std::uint64_t whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

// The format receives current, required, added and their sum, in that order: 7 held, 3 added and
// 10 needed arrive as 7, 10, 3, 10.
std::string ParseFormat(std::uint64_t current, std::uint64_t added, std::uint64_t required, std::string_view format) {
    return Format(format, current, required, added, current + added);
}

void SetSprite(Image* image, Sprite sprite) {
    if (image) image->sprite = sprite;
}

void ShowIf(const auto& part, bool shown) {
    if (part) part->SetActive(shown);
}

}  // namespace

void BaseCardScript::SetupBase(std::shared_ptr<CardState> state, bool nonLootcard) {
    // A tile can be set up again while its last fill is waiting or running. Both are stopped
    // before the card changes, or the old fill would go on drawing over the new card.
    CancelCall(&BaseCardScript::AnimateFillBar);
    filling.Stop();
    card = std::move(state);
    const bool mayBeLocked = nonLootcard && card->Level() <= 0 && added == 0;
    // With a stageUnlock of 3, the card is locked after 2 visited stages and open after 3. Cards
    // other than towers give 0 and so are not locked by stages.
    isStageLocked = mayBeLocked && controllers->cardController->StagesVisited() < GetStageUnlocked();
    // This can only hide the overlay; a tile that may be locked keeps it as it stood.
    if (!mayBeLocked) ShowIf(lockedOverlay, false);
    UpdateLockedStageIndicator();
    UpdateCardsNeeded();
    ShowRarity();
    ShowIdentity();
    HideCurrencies();
    if (nonLootcard) {
        onHasDuplicates.Invoke(false);
        onNewCard.Invoke(false);
    }
    ShowUpgradeReady(card->Available());
    const bool maxed = card->data && card->IsMaxLevel();
    ShowIf(towerProgressFillMaxLevel, maxed);
    ShowIf(maxedMask, maxed);
}

int BaseCardScript::GetStageUnlocked() const {
    return card && card->Type() == CardType::TOWER && card->definition ? card->definition->stageUnlock : 0;
}

void BaseCardScript::UpdateLockedStageIndicator() {
    if (GetStageUnlocked() > 1) setLockedStageID.Invoke(GetStageUnlocked());
    setLockedStatus.Invoke(isStageLocked);
}

void BaseCardScript::UpdateCardsNeeded() {
    const CardLevelUpRequirement* requirement =
        card->data ? card->GetLevelUpRequirement() : card->GetLockedCardLevelUpRequirement();
    cardsNeeded = requirement ? requirement->duplicatesNeeded : card->data ? kNeverOwned : kNeverLocked;
}

void BaseCardScript::ShowRarity() {
    const ArtSettings& art = *controllers->artSettings;
    SetSprite(upgradeIndicator, art.cardUpgradeIndicator);
    SetSprite(towerProgressFillComplete, art.cardProgressCompleteSprite);
    SetSprite(towerProgressFillMaxLevel, art.cardProgressMaxLevelSprite);
    const CardVisual* visual = art.GetCardVisual(card->GetRarity());
    // A rarity without a visual leaves the earlier rarity sprites in place and sends no colour.
    if (!visual) return;
    SetSprite(cardBase, visual->background);
    SetSprite(cardBanner, visual->banner);
    SetSprite(bannerOutline, visual->bannerOutline);
    SetSprite(cardLevelIndicator, visual->levelBanner);
    SetSprite(towerProgressFill, visual->progressIndicator);
    SetSprite(towerProgressFillNew, visual->progressIndicator);
    SetSprite(maxedMask, visual->backgroundMask);
    if (maxedFlair)
        maxedFlair->color =
            useRarityColourForFlair ? visual->colour.WithAlpha(visual->flairIntensity) : art.fallbackFlairColour;
    onChangeRarityColor.Invoke(visual->colour);
}

void BaseCardScript::ShowIdentity() {
    const CardSetup* definition = card->definition.get();
    // Levels count from 0 inside and from 1 on the tile.
    onChangeLevel.Invoke(card->Level() + 1);
    onChangeTitle.Invoke(definition ? definition->LocalizedName() : "Broken Card");
    onChangeRarity.Invoke(definition ? GetRarityString(definition->Rarity()) : "None");
    towerVisual->sprite = definition ? definition->cardVisual : Sprite();
}

void BaseCardScript::ShowUpgradeReady(std::uint64_t duplicates) {
    // A card without a record is not ready however many copies it has, and the record is tested
    // before IsMaxLevel is asked.
    const bool ready = card->data && duplicates >= cardsNeeded && !card->IsMaxLevel();
    ShowIf(towerProgressFillComplete, ready);
    ShowIf(upgradeIndicator, ready);
}

void BaseCardScript::SetupDrop(std::shared_ptr<CardState> state, const DropResult& drop, std::uint32_t amount,
                               std::uint32_t counted) {
    SetupBase(std::move(state), false);
    if (card->Type() == CardType::ITEM)
        SetupItem(*card, drop);
    else
        ShowProgression(card->Type() != CardType::ALLY);
    LootCardSetup(amount, counted);
}

// Runs after SetupBase and ShowProgression, which must still see a missing record as a card not
// granted: the price and the hidden level indicator depend on it. `counted` is the part of
// `amount` that the bar shows as already taken in, and must not exceed it, as the subtraction is
// unsigned. With 4 held, 5 dropped, 2 counted and 10 needed, the bar starts at 6 of 10 and fills
// to 9 of 10.
void BaseCardScript::LootCardSetup(std::uint32_t amount, std::uint32_t counted) {
    added = amount;
    if (!card->data) {
        // A blank record lets the card screens show a card that is not granted yet. The collection never sees it.
        card->data = std::make_shared<CardData>();
        card->data->cardID = card->CardIDdefinition();
        card->data->type = card->Type();
    }
    onNewCard.Invoke(card->data->total == 0 && card->Type() != CardType::ITEM);
    // ShowProgression has turned the bar off for items and allies, so they skip the progress.
    if (towerProgressBar->IsActiveSelf()) {
        const std::uint64_t held = card->Available();
        onChangeDuplicatesTotal.Invoke(static_cast<int>(held + amount));
        if (shouldAnimateFillbar)
            SetProgressAnimated(held + counted, amount - counted, cardsNeeded);
        else
            SetProgress(held + amount, cardsNeeded);
    }
    SetMultiplier(static_cast<int>(amount), false);
}

void BaseCardScript::SetProgress(std::uint64_t begin, std::uint64_t required) {
    onChangeProgress.Invoke(ParseFormat(begin, 0, required, formatAvailable));
    onChangeCurrentFill.Invoke(Share(begin, required));
    onChangeCurrentFillNew.Invoke(0);
    onCurrentFillAnimated.Invoke(0);
    ShowUpgradeReady(begin);
}

void BaseCardScript::SetProgressAnimated(std::uint64_t begin, std::uint64_t add, std::uint64_t required) {
    newProgress = Share(begin + add, required);
    onChangeCurrentFill.Invoke(Share(begin, required));
    onChangeCurrentFillNew.Invoke(newProgress);
    onCurrentFillAnimated.Invoke(0);
    // A bar that is already full at the start goes straight to its end state, with no animation.
    if (begin >= required) return SetFillbarFinalState(newProgress);
    onChangeProgress.Invoke(ParseFormat(begin, add, required, formatOldDuplicates));
    // The delayed call takes no argument, which is why the target share is kept in newProgress. A
    // negative delay schedules no fill.
    if (currentFillDelay >= 0) CallAfter(currentFillDelay, &BaseCardScript::AnimateFillBar);
}

void BaseCardScript::AnimateFillBar() {
    filling = StartTask(FillBar(newProgress));
}

Task BaseCardScript::FillBar(float fill) {
    for (float t = 0; t <= 1;) {
        co_await NextFrame{};
        t += Time::Delta() / currentFillTime;
        onCurrentFillAnimated.Invoke(fill * std::min(t, 1.0f));
    }
    SetFillbarFinalState(fill);
}

void BaseCardScript::SetFillbarFinalState(float fill) {
    // Uses the whole added amount, including the counted part, so 4 held and 5 added end at 9.
    onChangeProgress.Invoke(ParseFormat(card->Available(), added, cardsNeeded, formatNewDuplicates));
    if (fill >= 1)
        onCurrentFillDoneAndFull.Invoke();
    else
        onCurrentFillAnimated.Invoke(fill);
    ShowUpgradeReady(std::uint64_t{card->Available()} + added);
}

void BaseCardScript::ShowProgression(bool show) {
    show = show && !isStageLocked;
    // The level needs a record, while the bar can also show progress towards a card not yet
    // granted.
    cardLevelIndicator->SetActive(show && card->data);
    towerProgressBar->SetActive(show);
}

void BaseCardScript::SetMultiplier(int amount, bool alwaysShow) {
    onChangeDuplicates.Invoke(amount);
    // A single copy shows no multiplier unless alwaysShow asks for it.
    onHasDuplicates.Invoke(alwaysShow || amount > 1);
}

void BaseCardScript::SetupItem(const CardState& item, const DropResult& drop) {
    ShowProgression(false);
    // All the values are hidden first, so one left from an earlier item cannot stay beside the new
    // one.
    HideCurrencies();
    const std::string value = drop.value.ValueString();
    switch (item.GetItemType()) {
        case ItemType::MediumCurrency:
            ShowIf(mediumCurrencyText, true);
            if (mediumCurrencyText) mediumCurrencyText->SetText(value);
            break;
        case ItemType::Gems:
            ShowIf(cardGemValue, true);
            onChangeGemValue.Invoke(value);
            break;
        case ItemType::Money:
            ShowIf(cardMoneyValue, true);
            onChangeMoneyValue.Invoke(value);
            break;
        case ItemType::None: break;
    }
}

void BaseCardScript::HideCurrencies() {
    ShowIf(cardMoneyValue, false);
    ShowIf(cardGemValue, false);
    ShowIf(mediumCurrencyText, false);
}

// SetCardParticles moves a set under the tile that takes it, so the set stored here may since have
// gone to another tile. Then this returns null, and this tile no longer hides or scales it.
Ref<CardParticle> BaseCardScript::CardParticles() const {
    return towerParticles && towerParticles->GetObject().IsInside(GetObject()) ? towerParticles : nullptr;
}

void BaseCardScript::SetCardParticles(Ref<CardParticle> particle, Vec2 scale) {
    // The old set is hidden while it still counts as this tile's own. The new one stays hidden
    // until it has its parent, place and scale, so that it does not appear in its former spot. A
    // null particle just clears the tile.
    ShowIf(CardParticles(), false);
    towerParticles = particle;
    if (!particle) return;
    Object& set = particle->GetObject();
    set.Hide();
    set.SetParent(&towerVisual->GetObject(), false);
    set.SetLocalPosition(Vec2(0));
    set.SetLocalScale(scale);
    set.Show();
}

void BaseCardScript::SetCardParticleScale(Vec2 scale) {
    if (const Ref<CardParticle> set = CardParticles()) set->SetParticleScale(scale);
}

void BaseCardScript::SetParticlesHidden(bool hidden) {
    ShowIf(CardParticles(), !hidden);
}

}  // namespace game
