#include "game/base/ui/ScreenInfo.h"
#include "game/cards/chests/LootboxOpeningScript.h"
#include "game/cards/screens/CollectionUIController.h"
#include "game/cards/tiles/CardEffectsController.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/economy/shop/UI_QuickShop.h"
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"
#include "game/services/ads/Advertising.h"
#include "game/ui/AudioController.h"
#include "game/ui/hud/PressRefusal.h"
#include "game/ui/screens/InfoScript.h"
#include "game/world/PlayerController.h"
#include "platform/Services.h"

namespace game {

// The end of a chest opening: the overview of everything won, the reroll and the extra drops.

namespace {

constexpr int kExtraDropsPrice = 4;
// From these numbers of tiles on, squat screens shrink the overview.
constexpr std::size_t kCrowdedOnTablet = 5;
constexpr std::size_t kCrowded = 10;
// Up to this many tiles stand in rows of two, as large as the room between the heading and the buttons allows.
constexpr std::size_t kFewCards = 4;
constexpr int kFewCardsColumns = 2;
constexpr float kFewCardsScale = 1.55f;

using Aspect = ScreenInfo::AspectRatioType;

}  // namespace

void LootboxOpeningScript::OnCreate() {
    InfoPopup::OnCreate();
    overviewGridSize = overviewGrid->cellSize;
    overviewColumns = overviewGrid->columns;
    for (int i = 0; i < overviewMax; ++i) overviewCards.push_back(Instantiate(overviewTile, overviewContent));
}

void LootboxOpeningScript::ShowOverview() {
    phase = Phase::Overview;
    overviewScale = CrowdedScale();
    // The tiles start their bars with delayed calls, by which time the animation has shown them.
    UpdateOverview();
    if (IsExtraCardRVAllowed()) {
        claimButton->SetInteractable(false);
        CallAfter(claimButtonRVDelay, &LootboxOpeningScript::EnableClaimButton);
    }
    animator->SetTrigger(kOverviewTrigger);
    UpdateGemCounter();
}

Vec2 LootboxOpeningScript::CrowdedScale() const {
    const std::size_t count = cardAmounts.size();
    const Aspect aspect = ScreenInfo::AspectRatio();
    Vec2 scale(1);
    if (count >= kCrowded && aspect == Aspect::Port_3x4) scale = cardOverviewScale3x4;
    if (count >= kCrowded && aspect == Aspect::Port_2x3) scale = cardOverviewScale2x3;
    if (count >= kCrowdedOnTablet && count < kCrowded && platform::Get().device.IsIPad())
        scale = cardOverviewScale3x4_iPad;
    return scale;
}

void LootboxOpeningScript::FitOverview(std::size_t shownTiles) {
    // A few cards in one short row would be lost in the screen.
    const bool few = shownTiles <= kFewCards;
    overviewGrid->columns = few ? kFewCardsColumns : overviewColumns;
    overviewContent->SetLocalScale(few ? Vec2(kFewCardsScale) : overviewScale);
}

void LootboxOpeningScript::UpdateOverview() {
    if (phase != Phase::Overview) return;
    UpdateGemCounter();
    overviewGrid->SetCellSize(overviewGridSize * overviewCardScale);
    const std::size_t used = FillTiles(cardAmountsRV, FillTiles(cardAmounts, 0));
    FitOverview(used);
    for (std::size_t i = used; i < overviewCards.size(); ++i) {
        overviewCards[i]->action = CardUIScript::ClickEventAction::None;
        overviewCards[i]->Hide();
    }
    onRerollAllowed.Invoke(IsRerollAllowed());
    onRerollPrice.Invoke(CalculateRerollPrice().ValueString());
    UpdateRerollAffordability();
    UpdateButtonStates();
    StartTask(UpdateLayout(overviewContent));
    UpdateLootboxCounters(1);
    skipFillbar = true;
}

std::size_t LootboxOpeningScript::FillTiles(const CardCounter& amounts, std::size_t firstTile) {
    std::vector<CardCounter::Entry> order(amounts.begin(), amounts.end());
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first.id < b.first.id; });
    std::size_t next = firstTile;
    for (const auto& [drop, amount] : order) {
        if (next == overviewCards.size()) break;
        CardUIScript& tile = *overviewCards[next++];
        tile.GetObject().SetLocalScale(overviewCardScale);
        tile.SetCardParticles(controllers->infoBox->collectionUI()->cardEffects->GetParticleSet(drop.id, false));
        tile.Show();
        tile.shouldAnimateFillbar = !skipFillbar;
        tile.Initialize(*this, drop, amount);
    }
    return next;
}

bool LootboxOpeningScript::IsRerollAllowed() const {
    return phase == Phase::Overview && chestToOpen->rerollAllowed;
}

bool LootboxOpeningScript::IsExtraCardRVAllowed() const {
    return phase == Phase::Overview && chestToOpen->RVAllowed && !extraCardRVAwarded;
}

bool LootboxOpeningScript::UsesWideLayout() const {
    const Aspect aspect = ScreenInfo::AspectRatio();
    if (!chestToOpen || aspect == Aspect::Port_3x4 || aspect == Aspect::Port_2x3) return false;
    return chestToOpen->boxType == LootBoxType::Level_up || chestToOpen->boxType == LootBoxType::Boss_Defeated;
}

// The extra drops are sold for gems only, and only while a video could be shown.
void LootboxOpeningScript::UpdateButtonStates() {
    const bool offered = IsExtraCardRVAllowed() && controllers->ads->CanOfferVideo();
    const bool wide = UsesWideLayout();
    onRVTopAllowedDiamond.Invoke(offered && wide);
    onRVSideAllowedDiamond.Invoke(offered && !wide);
    for (Event<bool>* unused :
         {&onRVTopAllowed, &onRVTopAllowedNoInternet, &onRVSideAllowed, &onRVSideAllowedNoInternet})
        unused->Invoke(false);
}

void LootboxOpeningScript::UpdateGemCounter() {
    setGemsAmount->SetText(controllers->premium->PremiumValueString());
    onExtraDropsAffordable.Invoke(controllers->premium->CanAffordPremium(kExtraDropsPrice));
}

BigValue LootboxOpeningScript::CalculateRerollPrice() const {
    return chestToOpen->CalculateRerollPrice(gameSettings(), false);
}

void LootboxOpeningScript::UpdateRerollAffordability() {
    onRerollAffordable.Invoke(chestToOpen && controllers->premium->CanAffordPremium(CalculateRerollPrice()));
}

void LootboxOpeningScript::RerollLootbox() {
    if (!IsRerollAllowed()) return;
    BlockInteractionGenericButton();
    PlayButtonSound();
    const BigValue price = CalculateRerollPrice();
    if (!controllers->premium->SpendPremiumCurrency(price, ResourceItemType::Reroll, EnumName(chestToOpen->boxType))) {
        onRerollCantAfford.Invoke();
        InfoUI()->getGems()->ShowModal(CurrencyType::Hard, price, nullptr, true);
        return;
    }
    phase = Phase::Revealing;
    UpdateGemCounter();
    RollLootbox();
    KeepRoll();
    if (!PrepReveal()) return;
    KeepRoll();
    audioController()->PlayLootboxOpenSound();
    animator->SetTrigger(kRerollTrigger);
}

void LootboxOpeningScript::OnExtraCardAwardedByUseDiamond() {
    if (!IsExtraCardRVAllowed()) return;
    if (!controllers->premium->SpendPremiumCurrency(kExtraDropsPrice, ResourceItemType::ExtraCard))
        return RefusePress(setGemsAmount->GetObject(), "refusedGems");
    BlockInteractionGenericButton();
    PlayButtonSound();
    UpdateGemCounter();
    OnExtraCardRVAwarded();
}

void LootboxOpeningScript::ShowExtraCardRV() {
    if (!IsExtraCardRVAllowed()) return;
    BlockInteractionGenericButton();
    PlayButtonSound();
    controllers->ads->ReceiveExtraLootboxCard({this, &LootboxOpeningScript::OnExtraCardRVAwarded});
}

void LootboxOpeningScript::OnExtraCardRVAwarded() {
    if (!IsExtraCardRVAllowed()) return;
    extraCardRVAwarded = true;
    phase = Phase::Revealing;
    PrepExtraCardReveal();
    animator->SetTrigger(kExtraCardTrigger);
}

void LootboxOpeningScript::PrepExtraCardReveal() {
    revealOrder.clear();
    if (IsRollUsable()) revealOrder = controllers->playerController->OpeningResult()->resultRV;
    for (const DropResult& drop : revealOrder) ++(mergeRVDropsWithNormal ? cardAmounts : cardAmountsRV)[drop];
}

void LootboxOpeningScript::TriggerHide() {
    onModalState.Invoke(false);
    for (Event<bool>* button : {&onRerollAllowed, &onRVSideAllowed, &onRVTopAllowed}) button->Invoke(false);
}

void LootboxOpeningScript::TriggerShow() {
    onModalState.Invoke(true);
}

void LootboxOpeningScript::UnhideFromUnder(InfoPopup& closed) {
    InfoPopup::UnhideFromUnder(closed);
    onRerollAllowed.Invoke(IsRerollAllowed());
    UpdateRerollAffordability();
    UpdateButtonStates();
    UpdateGemCounter();
}

}  // namespace game
