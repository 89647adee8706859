/*
 * Runs the opening of one queued chest through the phases Closed, Revealing, Overview and Claimed,
 * which decide what taps and buttons may do. OpenPage takes the chest and its stored or new roll,
 * PrepReveal turns the roll into a reveal order and card counts, and RevealCards shows the cards
 * until ShowOverview hands control to the buttons. A reroll or extra drops go back to Revealing
 * and pass through the same reveal again. The roll itself lives in the player's profile and
 * GrantDrops reads it from there, so the lists kept here serve only the display.
 */
#include "game/cards/chests/LootboxOpeningScript.h"

#include "game/base/DevLog.h"
#include "game/base/settings/HapticSettings.h"
#include "game/base/ui/ScreenInfo.h"
#include "game/base/utility/RandomExtensions.h"
#include "game/cards/chests/LootBoxData.h"
#include "game/cards/collection/CardController.h"
#include "game/cards/screens/CollectionUIController.h"
#include "game/cards/tiles/CardEffectsController.h"
#include "game/economy/Economy.h"
#include "game/economy/currency/AddCardCurrencyResult.h"
#include "game/economy/currency/MediumCurrencyController.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/economy/shop/UI_QuickShop.h"
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"
#include "game/services/ads/Advertising.h"
#include "game/services/ads/IAdController.h"
#include "game/services/device/HapticController.h"
#include "game/ui/AudioController.h"
#include "game/ui/hud/PressRefusal.h"
#include "game/ui/screens/InfoScript.h"
#include "game/ui/screens/UIResourced.h"
#include "game/world/PlayerController.h"

namespace game {

REGISTER(LootboxOpeningScript);

namespace {

constexpr int kExtraDropsPrice = 4;

using Aspect = ScreenInfo::AspectRatioType;

}  // namespace

void LootboxOpeningScript::OnCreate() {
    InfoPopup::OnCreate();
    overview.Create();
}

bool LootboxOpeningScript::OpenWhenDue() {
    return controllers->playerController->HasLootboxToOpen() && !controllers->economy->AreLootboxesHeldBack() && Push();
}

bool LootboxOpeningScript::Push() {
    if (IsRequestedOrVisible()) return false;
    if (controllers->infoBox->ResourcedUI().IsLoaded(LazyScreens::RequestPermission) ||
        controllers->infoBox->ResourcedUI().IsLoaded(LazyScreens::GDPR))
        return false;
    ShowModal();
    // RollLootbox raises this flag, and reading it here also lowers it, so a new roll is reported
    // once. A resumed roll gives false although the screen was shown.
    return std::exchange(rollToKeep, false);
}

void LootboxOpeningScript::OpenPage() {
    phase = Phase::Closed;
    extraCardRVAwarded = false;
    for (std::string_view trigger : {std::string_view("Hide"), kOpenChestTrigger, kOverviewTrigger})
        animator->ResetTrigger(trigger);
    chestToOpen = controllers->playerController->GrabLootbox();
    if (!chestToOpen) return Abandon();
    UpdateLootboxCounters(0);
    if (!controllers->playerController->OpeningResult()) RollLootbox();
    // PrepReveal has already closed the screen when it returns false, so nothing may be shown
    // after it.
    if (!PrepReveal()) return;

    SetRarity(chestToOpen->boxType);
    UpdateGemCounter();
    UpdateRerollAffordability();
    InfoPopup::OpenPage();
    // The tap that bought the chest must not also open it.
    isVisible = false;
    CallAfter(clickEnableAfter, &LootboxOpeningScript::EnableClick);
    controllers->audio->SetMusicPaused(true);
}

void LootboxOpeningScript::EnableClick() {
    // Tests isRequested so that a delayed call arriving after the screen was given up does not
    // turn taps on again.
    if (isRequested) isVisible = true;
}

LootBoxResult LootboxOpeningScript::Roll(CardController& cards, const LootBoxData& catalogue, CohortType cohort,
                                         const LootboxDefinition& lootbox, const LootDropTable& defaultTable) {
    const DrawFallbacks fallbacks = LootboxDefinition::Fallbacks(catalogue);
    cards.SetFallbackCards(fallbacks.fallbackCardRandom, fallbacks.fallbackCardNew, fallbacks.fallbackCardDuplicate);
    return lootbox.OpenUsing(cards.Draw(), defaultTable, {cohort, catalogue.replacerNoGemsCohort});
}

void LootboxOpeningScript::RollLootbox() {
    PlayerController& player = *controllers->playerController;
    const LootBoxData& catalogue = *controllers->gameSettings->lootboxes;
    // Compares pointers, so only the catalogue's own gift chest matches. The flags are written to
    // that shared definition, not to a copy, and must be set before the overview asks which
    // buttons to offer.
    if (controllers->run.IsCohort({CohortType::NoLootboxRV}) && chestToOpen == catalogue.giftBox) {
        chestToOpen->RVAllowed = true;
        chestToOpen->rerollAllowed = false;
    }
    player.SetOpeningResult(Roll(*controllers->cardController, catalogue, controllers->run.Cohort(), *chestToOpen,
                                 catalogue.GetDefaultDroptable(player, chestToOpen->boxType)));
    // Marks the new roll as unsaved: on opening, Push reports it to its caller, and on a reroll
    // KeepRoll saves it.
    rollToKeep = true;
}

void LootboxOpeningScript::KeepRoll() {
    if (std::exchange(rollToKeep, false)) controllers->run.Save();
}

bool LootboxOpeningScript::PrepReveal() {
    PlayerController& player = *controllers->playerController;
    // A roll that fails the check is replaced once. If the new one fails too, the chest is marked
    // as corrupted, the roll and its unsaved flag are cleared, and the profile is saved before the
    // screen is given up.
    if (!IsRollUsable()) RollLootbox();
    if (!IsRollUsable()) {
        DevLog::LogError(this, "Broken lootbox could not be fixed: {0}", chestToOpen->name);
        player.MarkCorruptedBox(*chestToOpen);
        player.SetOpeningResult(std::nullopt);
        rollToKeep = false;
        controllers->run.Save();
        Abandon();
        return false;
    }

    revealOrder = player.OpeningResult()->resultRegular;
    skipFillbar = false;
    cardAmounts.clear();
    cardAmountsRV.clear();
    for (const DropResult& drop : revealOrder) ++cardAmounts[drop];
    // The sort is stable, so cards of equal rarity keep the order of the roll, and lower
    // CardRarity values are revealed first. Without sorting the order is random.
    if (controllers->gameSettings->lootboxes->sortCards)
        std::stable_sort(revealOrder.begin(), revealOrder.end(), [](const DropResult& a, const DropResult& b) {
            return GetCardRarity(a.id) < GetCardRarity(b.id);
        });
    else
        Shuffle(revealOrder);
    return true;
}

bool LootboxOpeningScript::IsRollUsable() const {
    const auto& roll = controllers->playerController->OpeningResult();
    // Comparing the sizes with the current definition catches a roll stored before the chest's
    // counts were changed. Each card must also still be valid, including those in lists that are
    // not being revealed.
    if (!roll || !roll->CheckSizes(chestToOpen->DropCounts())) return false;
    const CardController& cards = *controllers->cardController;
    const auto valid = [&](const DropResult& drop) { return cards.IsCardValid(drop.id); };
    // Each list is read where it lies: the roll is not copied for a look at its cards.
    return std::all_of(roll->resultRegular.begin(), roll->resultRegular.end(), valid) &&
           std::all_of(roll->resultPremium.begin(), roll->resultPremium.end(), valid) &&
           std::all_of(roll->resultRV.begin(), roll->resultRV.end(), valid);
}

// Gives up without going through Close, so neither AllowedToClose nor the delayed advert applies.
// The phase becomes Claimed so that taps and overview buttons have no further effect.
void LootboxOpeningScript::Abandon() {
    phase = Phase::Claimed;
    isRequested = false;
    SetClosed();
    controllers->audio->SetMusicPaused(false);
}

void LootboxOpeningScript::HandleUpdate() {
    if (IsNotRunning() || under) return;
    if (isVisible && Input::PointerReleased()) HandleTap();
    // Whether a video can be offered may change from one frame to the next, so the buttons are
    // refreshed as long as the overview is up.
    if (phase == Phase::Overview) UpdateButtonStates();
}

void LootboxOpeningScript::HandleTap() {
    // The phase changes at once, so a second tap cannot trigger the opening twice. Taps made
    // before the first card is shown find lootCard inactive and do nothing.
    if (phase == Phase::Closed) {
        phase = Phase::Revealing;
        controllers->audio->PlayLootboxOpenSound();
        animator->SetTrigger(kOpenChestTrigger);
    } else if (lootCard->IsActiveSelf()) {
        lootCard->OnClick();
    }
}

void LootboxOpeningScript::StartCardReveal() {
    StartTask(RevealCards());
}

Task LootboxOpeningScript::RevealCards() {
    const bool grouped = controllers->gameSettings->lootboxes->groupDuplicates;
    // The task is suspended between frames, and a copy keeps its iterators valid whatever happens
    // to revealOrder in the meantime.
    const std::vector<DropResult> order = revealOrder;
    for (auto drop = order.begin(); drop != order.end(); ++drop) {
        // When grouped, the order A, B, A shows the first A with a count of 2 and B with 1, and
        // skips the second A because an equal drop lies before it. Ungrouped, each card is shown
        // with a count of 0.
        if (grouped && std::find(order.begin(), drop, *drop) != drop) continue;
        const auto count = static_cast<std::uint32_t>(grouped ? std::count(drop, order.end(), *drop) : 0);
        lootCard->Show();
        lootCard->Initialize(*this);
        lootCard->Setup(controllers->cardController->GetCardState(drop->id), *drop, count);
        lootCard->parent = this;
        lootCard->SetCardParticles(controllers->infoBox->collectionUI()->cardEffects->GetParticleSet(drop->id, false),
                                   particleScale);
        while (lootCard->IsSpawning()) co_await NextFrame{};
        lootCard->Hide();
    }
    claimTimer = Time::UnscaledNow() + claimDelay;
    ShowOverview();
}

void LootboxOpeningScript::ClaimLootbox() {
    if (phase != Phase::Overview || under || Time::UnscaledNow() < claimTimer) return;
    phase = Phase::Claimed;
    BlockInteractionGenericButton();
    PlayButtonSound();
    // A failure while granting is logged and goes no further, so the code still proceeds to Close
    // and onClaimed.
    try {
        GrantDrops();
    } catch (const std::exception& error) {
        DevLog::LogError(this, "Lootbox Claiming: {0}", error.what());
    }
    // Reset only after GrantDrops, which reads it to decide whether the extra drops are added.
    extraCardRVAwarded = false;
    Close();
    onClaimed.Invoke();
}

void LootboxOpeningScript::GrantDrops() {
    PlayerController& player = *controllers->playerController;
    const std::optional<LootBoxResult> roll = player.OpeningResult();
    if (!roll) return;
    // Cleared first, so that a failure below cannot leave this roll for the next chest.
    player.SetOpeningResult(std::nullopt);
    // Cards and currencies are granted only if the chest could be consumed, which ties one chest
    // to one payout.
    if (player.ConsumeLootbox(*chestToOpen)) {
        std::vector<DropResult> drops = roll->resultRegular;
        if (extraCardRVAwarded) drops.insert(drops.end(), roll->resultRV.begin(), roll->resultRV.end());
        const AddCardCurrencyResult won = controllers->cardController->AddCards(drops);
        controllers->premium->GainPremiumCurrency(won.premiumCurrency, ResourceItemType::Lootbox,
                                                  EnumName(chestToOpen->boxType));
        controllers->mediumCurrency->GainCurrency(won.mediumCurrency, MediumCurrencySource::Lootbox);
    }
    // The save also runs when no chest was consumed, because the stored roll has been cleared
    // either way. It comes before the advert, so the winnings are stored by then.
    controllers->run.Save();
    if (chestToOpen->interstitialAllowed) controllers->ads->ShowInterstitial(AdPlacement::FreeLootbox);
}

bool LootboxOpeningScript::AllowedToClose() const {
    // Claiming the gift chest can put the notification question on top, which must not keep this screen open.
    if (IsRequestedOrVisible() && controllers->infoBox->ResourcedUI().IsLoaded(LazyScreens::RequestPermission))
        return true;
    if (under) return false;
    const InfoPopup* top = InfoUI()->infoStack;
    return !top || top == this || !top->IsRequestedOrVisible();
}

void LootboxOpeningScript::Close() {
    if (!AllowedToClose() || IsClosing()) return;
    phase = Phase::Claimed;
    animator->ResetTrigger("Show");
    if (chestToOpen && chestToOpen->boxType == LootBoxType::Level_up) controllers->adService->DelayedInterstitial();
    InfoPopup::Close();
    controllers->audio->SetMusicPaused(false);
}

void LootboxOpeningScript::SetClosed() {
    lootCard->Hide();
    InfoPopup::SetClosed();
}

// The opened chest stays in the queue until the claim, so the overview passes an offset of 1 to
// leave it out. With 3 chests queued the counter reads 3 at first and 2 in the overview; with a
// single chest it is hidden.
void LootboxOpeningScript::UpdateLootboxCounters(int offset) {
    const int queued = controllers->playerController->LootboxQueueCount();
    showLootboxCounter.Invoke(queued >= 2);
    if (queued >= 2) setLootboxCounter.Invoke(queued - offset);
}

std::string_view LootboxOpeningScript::LookName(LootBoxType type) {
    // A reimbursement comes as a gift, and looks like one.
    static constexpr std::pair<LootBoxType, std::string_view> kLooks[] = {
        {LootBoxType::Beginner, "chestBeginner"},
        {LootBoxType::Intermediate, "chestIntermidiate"},
        {LootBoxType::Master, "chestMaster"},
        {LootBoxType::Gift, "chestGift"},
        {LootBoxType::Reimbursement, "chestGift"},
        {LootBoxType::Level_up, "chestLevelUp"},
        {LootBoxType::Boss_Defeated, "chestBossDefeated"},
        {LootBoxType::Stage_Completed, "chestStageCompleted"},
        {LootBoxType::Stage_2, "chestStage2"},
        {LootBoxType::Stage_3, "chestStage3"},
    };
    for (const auto& [kind, name] : kLooks)
        if (kind == type) return name;
    return {};
}

const LootboxOpeningScript::ChestRaritySetting* LootboxOpeningScript::FindLook(LootBoxType type) const {
    const ChestRaritySetting* own = lootboxLooks.Find(LookName(type));
    return own ? own : lootboxLooks.Find(LookName(defaultFallback));
}

void LootboxOpeningScript::Check() const {
    Require(lootboxLooks.Contains(LookName(defaultFallback)),
            fmt::format("lootboxLooks has no look for {}, the defaultFallback", EnumText(defaultFallback)));
    for (const auto& look : lootboxLooks) {
        const std::string& name = look.first;
        // Looks are found by exact spelling. A key chestIntermediate would be refused here, since
        // LookName yields chestIntermidiate; without this check the chest would silently take the
        // fallback look.
        const auto worn = [&](LootBoxType type) { return LookName(type) == name; };
        Require(algo::AnyOf(EnumValues<LootBoxType>(), worn), fmt::format("no kind of chest wears the look {}", name));
    }
}

void LootboxOpeningScript::SetRarity(LootBoxType type) {
    // Dereferenced without a test: this relies on Check, which requires a look for
    // defaultFallback, the one FindLook falls back on.
    const ChestRaritySetting& look = *FindLook(type);
    setChestTop->sprite = look.chestTop;
    setChestTop->GetObject().SetSize({look.chestTopWidth, setChestTop->GetObject().Size().y});
    setChestTopOpen->sprite = look.chestTopOpen;
    setChestBottom->sprite = look.chestBottom;
    setCoinBasic->sprite = look.coinBasic;
    setCoinFlat->sprite = look.coinFlat;
    setCoinTransform->SetAnchoredPosition(look.coinPos);
    lootboxTitle->SetTerm(look.title.key);
    onLootboxGlow.Invoke(look.glow);
}

void LootboxOpeningScript::StartScreenShake(CardRarity rarity) {
    if (!screenshakes) return;
    // The first entry whose name contains the rarity's name is played, so the order of the array
    // matters when several match. Without a match nothing shakes.
    for (const CameraShake::ShakeData& shake : screenshakes->array)
        if (shake.name.find(EnumName(rarity)) != std::string::npos) return screenshakes->cameraShake->Shake(shake);
}

void LootboxOpeningScript::FireHapticFeedback() {
    const HapticSettings& haptics = *controllers->gameSettings->hapticSettings;
    switch (chestToOpen->boxType) {
        case LootBoxType::Intermediate: return controllers->hapticController->Feedback(haptics.lootboxIntermediate);
        case LootBoxType::Master: return controllers->hapticController->Feedback(haptics.lootboxMaster);
        case LootBoxType::Stage_Completed:
        case LootBoxType::Stage_2:
        case LootBoxType::Stage_3: return;
        default: return controllers->hapticController->Feedback(haptics.lootboxBeginner);
    }
}

void LootboxOpeningScript::TestTheBox() {
    controllers->playerController->AddLootboxName(TestBoxNamed);
}

// The overview of everything won, the reroll and the extra drops.

void LootboxOpeningScript::ShowOverview() {
    // Set first, because in any other phase UpdateOverview returns early and IsExtraCardRVAllowed
    // gives false.
    phase = Phase::Overview;
    overview.TakeCrowdedScale(cardAmounts.size());
    // The tiles start their bars with delayed calls, by which time the animation has shown them.
    UpdateOverview();
    if (IsExtraCardRVAllowed()) {
        overview.HoldClaim();
        CallAfter(overview.ClaimButtonRVDelay(), &LootboxOpeningScript::EnableClaimButton);
    }
    animator->SetTrigger(kOverviewTrigger);
    UpdateGemCounter();
}

void LootboxOpeningScript::UpdateOverview() {
    if (phase != Phase::Overview) return;
    UpdateGemCounter();
    overview.Fill(cardAmounts, cardAmountsRV, *this, *controllers->infoBox->collectionUI()->cardEffects, !skipFillbar);
    overview.ShowRerollAllowed(IsRerollAllowed());
    overview.ShowRerollPrice(CalculateRerollPrice().ValueString());
    UpdateRerollAffordability();
    UpdateButtonStates();
    StartTask(UpdateLayout(overview.Content()));
    UpdateLootboxCounters(1);
    // PrepReveal clears this, so the bars fill again after a reroll, while after extra drops they
    // do not.
    skipFillbar = true;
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
    overview.ShowExtraDrops(IsExtraCardRVAllowed() && controllers->ads->CanOfferVideo(), UsesWideLayout());
}

void LootboxOpeningScript::UpdateGemCounter() {
    overview.ShowGems(controllers->premium->PremiumValueString(),
                      controllers->premium->CanAffordPremium(kExtraDropsPrice));
}

BigValue LootboxOpeningScript::CalculateRerollPrice() const {
    return chestToOpen->CalculateRerollPrice(*controllers->gameSettings, false);
}

void LootboxOpeningScript::UpdateRerollAffordability() {
    overview.ShowRerollAffordable(chestToOpen && controllers->premium->CanAffordPremium(CalculateRerollPrice()));
}

void LootboxOpeningScript::RerollLootbox() {
    if (!IsRerollAllowed()) return;
    BlockInteractionGenericButton();
    PlayButtonSound();
    const BigValue price = CalculateRerollPrice();
    // A refused payment leaves the phase and the roll untouched, so the same overview is still
    // there once the gem popup is gone.
    if (!controllers->premium->SpendPremiumCurrency(price, ResourceItemType::Reroll, EnumName(chestToOpen->boxType))) {
        overview.RefuseReroll();
        InfoUI()->getGems()->ShowModal(CurrencyType::Hard, price, nullptr, true);
        return;
    }
    phase = Phase::Revealing;
    UpdateGemCounter();
    RollLootbox();
    // Saves the paid roll before its cards are revealed. PrepReveal may replace an unusable roll,
    // which raises the flag again, and the second KeepRoll saves that one; otherwise the second
    // call does nothing.
    KeepRoll();
    if (!PrepReveal()) return;
    KeepRoll();
    controllers->audio->PlayLootboxOpenSound();
    animator->SetTrigger(kRerollTrigger);
}

void LootboxOpeningScript::OnExtraCardAwardedByUseDiamond() {
    if (!IsExtraCardRVAllowed()) return;
    if (!controllers->premium->SpendPremiumCurrency(kExtraDropsPrice, ResourceItemType::ExtraCard))
        return RefusePress(overview.GemsAmount(), "refusedGems");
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
    // Asked again because the advert calls back later, when the overview may have been left or the
    // extra drops already bought.
    if (!IsExtraCardRVAllowed()) return;
    extraCardRVAwarded = true;
    phase = Phase::Revealing;
    PrepExtraCardReveal();
    animator->SetTrigger(kExtraCardTrigger);
}

void LootboxOpeningScript::PrepExtraCardReveal() {
    // Only the extra drops are revealed this time. The counts are added to, not reset, so the
    // overview afterwards still has the earlier cards. An unusable roll leaves the list empty, and
    // RevealCards then goes straight to the overview.
    revealOrder.clear();
    if (IsRollUsable()) revealOrder = controllers->playerController->OpeningResult()->resultRV;
    // With merging on, a card already counted 2 times and drawn once more stands at 3 in
    // cardAmounts. With merging off it stays at 2, and cardAmountsRV gets 1.
    for (const DropResult& drop : revealOrder) ++(mergeRVDropsWithNormal ? cardAmounts : cardAmountsRV)[drop];
}

void LootboxOpeningScript::TriggerHide() {
    onModalState.Invoke(false);
    overview.HideButtons();
}

void LootboxOpeningScript::TriggerShow() {
    onModalState.Invoke(true);
}

void LootboxOpeningScript::UnhideFromUnder(InfoPopup& closed) {
    // The popup that covered the screen may have changed the gem balance, as a gem purchase does,
    // so what depends on it is refreshed.
    InfoPopup::UnhideFromUnder(closed);
    overview.ShowRerollAllowed(IsRerollAllowed());
    UpdateRerollAffordability();
    UpdateButtonStates();
    UpdateGemCounter();
}

}  // namespace game
