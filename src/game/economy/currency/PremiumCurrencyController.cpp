/*
 * Keeps the gem balance, the daily deal and the gift chest's timer in one saved state. Load
 * fetches that state, or builds it from the older keys, and then brings the balance, the shop and
 * the timer up to date. Later gains and spends pass through OnPremiumCurrencyAltered, which stores
 * the balance, refreshes its text and notifies the economy. Changes mark the state dirty, and Save
 * writes it only then. HandleUpdate renews the daily deal, while the chest moves between free,
 * available for a video, and unavailable.
 */
#include "game/economy/currency/PremiumCurrencyController.h"

#include <charconv>
#include "game/base/BaseGameController.h"
#include "game/base/identity/CardID.h"
#include "game/base/identity/LootBoxType.h"
#include "game/base/persistence/ISaveController.h"
#include "game/base/values/TimeFormatter.h"
#include "game/battle/stage/StageScript.h"
#include "game/cards/collection/CardController.h"
#include "game/economy/Economy.h"
#include "game/economy/PublisherEvent.h"
#include "game/economy/currency/AddCardCurrencyResult.h"
#include "game/economy/currency/MediumCurrencyController.h"
#include "game/economy/currency/WholeAmount.h"
#include "game/economy/offers/IAPSettings.h"
#include "game/economy/shop/DailyDealShopSection.h"
#include "game/economy/shop/UI_Shop.h"
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"
#include "game/services/ads/IAdController.h"
#include "game/services/analytics/Analytics.h"
#include "game/tutorial/TutorialGates.h"
#include "game/ui/screens/InfoScript.h"
#include "game/world/PlayerController.h"

namespace game {

REGISTER(PremiumCurrencyController);

namespace {

// A longer source makes GainPremiumCurrency throw.
constexpr std::size_t kLongestSource = 16;
// These keys are looked up in data that older versions wrote, so renaming one would lose the
// player's value.
constexpr std::string_view SAVE_OldPremiumCurrencyValue = "PlayerPremiumCurrencyValue";
constexpr std::string_view SAVE_OldPremiumCurrencyExponent = "PlayerPremiumCurrencyExponent";
constexpr std::string_view SAVE_OldDailyReward = "lastDailyReward";
constexpr std::string_view SAVE_OldGiftLootboxReceived = "lastGiftLootboxReceived";
constexpr std::string_view SAVE_OldPremiumLevels = "premium_levels_";
// Followed by the card's rarity: how many times a daily deal of that rarity was tried.
constexpr std::string_view SAVE_DailyDealTries = "Daily_Deal_";

// The whole text has to be a number that fits: "12" gives 12, while "12a", an empty text or a
// value beyond 64 bits gives 0.
std::int64_t WholeOrZero(const std::string& text) {
    std::int64_t value{};
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    return error == std::errc() && end == last ? value : 0;
}

// The old saves wrote no plus sign and no special values.
double NumberOrZero(const std::string& text) {
    const std::optional<double> value = text.starts_with('+') ? std::nullopt : ParseDouble(text);
    return value && std::isfinite(*value) ? *value : 0;
}

}  // namespace

void PremiumCurrencyController::Load() {
    // Load can run again, and levels found by an earlier run must not be reimbursed on top of a
    // state that is now stored.
    levels.reset();
    state = controllers->save->GetObject<PremiumCurrencyState>(SAVE_PremiumCurrency);
    // Old data is converted only when no state is stored, so it cannot replace a newer balance.
    if (!state) {
        state.emplace(PremiumCurrencyState{});
        ConvertToSecure();
        LoadLevelsData();
    }
    BigValue balance = state->Balance();
    balance.MakeSafe();
    // Going through the usual path fills the display text and tells the economy. It also marks the
    // state dirty, so the next save writes it even if nothing else changes.
    OnPremiumCurrencyAltered(balance);
    UpdateDailyDealUI(false);
    CalculateNextGiftTime();
}

void PremiumCurrencyController::Save(ISaveController& store) {
    // Before a load there is nothing to write, and an unchanged state is skipped.
    if (!state || !state->isDirty) return;
    store.SetObject(SAVE_PremiumCurrency, *state);
    state->isDirty = false;
}

void PremiumCurrencyController::SetDirty() {
    state.value().isDirty = true;
}

void PremiumCurrencyController::HandleUpdate() {
    // Updates may arrive before Load has provided a state.
    if (state) UpdateDailyDeal();
}

// Older versions kept these in the preferences. For a new player this starts the gift chest's timer.
void PremiumCurrencyController::ConvertToSecure() {
    const ISaveController& old = *controllers->prefs;
    const DateTime now = controllers->clock.Now();
    // The value and its exponent were stored as separate texts, and one that cannot be parsed
    // counts as 0.
    state->SetBalance(BigValue::FromRaw(NumberOrZero(old.GetString(SAVE_OldPremiumCurrencyValue)),
                                        WholeOrZero(old.GetString(SAVE_OldPremiumCurrencyExponent))));
    if (old.HasKey(SAVE_OldDailyReward)) state->lastDailyReward = old.ReadTimestamp(SAVE_OldDailyReward, now);
    state->lastGiftLootboxReceived = old.ReadTimestamp(SAVE_OldGiftLootboxReceived, now);
}

void PremiumCurrencyController::LoadLevelsData() {
    // The save takes precedence over the preferences. Levels that are all zero are dropped, so
    // that levels are held only while a reimbursement is due.
    levels = controllers->save->GetObject<PremiumShopLevels>(SAVE_OldPremiumLevels);
    if (!levels) levels = controllers->prefs->GetObject<PremiumShopLevels>(SAVE_OldPremiumLevels);
    if (!ShouldReimburse()) levels.reset();
}

bool PremiumCurrencyController::ShouldReimburse() const {
    // One bought level is enough: 0, 0, 2, 0, 0, 0 has a maximum of 2.
    return levels && std::max({levels->towerStrength, levels->towerSpeed, levels->worthBoss, levels->worthEnemy,
                               levels->currencySoft, levels->currencyHard}) > 0;
}

void PremiumCurrencyController::FinalizeReimbursement(const BigValue& amount) {
    GainPremiumCurrency(amount, ResourceItemType::Loot, "Reimburse");
    // Clearing the levels makes ShouldReimburse false, so the same levels are not paid twice. The
    // state is saved before the store is, so that the payment is part of what gets written.
    levels.reset();
    Save();
    controllers->save->Save();
}

void PremiumCurrencyController::OnPremiumCurrencyAltered(const BigValue& newBalance) {
    state.value().SetBalance(WholeAmount(newBalance));
    // The text is renewed before the economy is told, because the economy's event sends this text
    // on.
    premiumValueString = Balance().ValueString();
    SetDirty();
    controllers->economy->OnPremiumCurrencyChange();
}

void PremiumCurrencyController::GainPremiumCurrency(const BigValue& amount, ResourceItemType type,
                                                    std::string_view source) {
    // Checked first, so a source that is too long throws even for an amount of zero, and before
    // the balance has changed.
    if (source.size() > kLongestSource) throw std::invalid_argument(fmt::format("Cannot log {} it's too long", source));
    if (amount <= 0) return;
    OnPremiumCurrencyAltered(Balance() + amount);
    controllers->economy->OnPremiumCurrencyGained(amount);
    Analytics::LogGemSource(type, source, amount.ToFloat());
}

bool PremiumCurrencyController::AreGemsIntroduced() const {
    // On the first stage gems stay hidden until the tutorial unlocks them. On later stages they
    // always count as introduced.
    return !controllers->stageActive->IsFirstStage() || controllers->tutorial->HasUnlockedFreeGems();
}

void PremiumCurrencyController::DelayGainPremiumCurrency(const BigValue& amount, ResourceItemType type,
                                                         std::string source) {
    // Decided now and not when the delay ends: a gain that comes too early is dropped, not
    // postponed.
    if (!AreGemsIntroduced()) return;
    // The action owns its copy of the source, since it runs after this call has returned. The
    // balance does not include the gems until then.
    controllers->economy->GrantAfter(delayGainPremiumCurrency, {this, [this, amount, type, source = std::move(source)] {
                                                                    GainPremiumCurrency(amount, type, source);
                                                                }});
}

void PremiumCurrencyController::RewardBossDefeat(int bossLevel) {
    if (!AreGemsIntroduced()) return;
    const GameSettings& settings = *controllers->gameSettings;
    // The added 1 gives at least one step when the multiplier and the level are not negative. With
    // a multiplier of 0.25, level 10 gives 3.5, so 3 steps, and a base of 5 pays 15 gems. Level 3
    // gives 1.75, so 1 step and 5 gems.
    const int steps = FloorToInt(settings.multiplierPremiumCurrencyBoss * static_cast<float>(bossLevel) + 1);
    const BigValue amount = settings.premiumCurrencyBossBase * steps;
    controllers->economy->GrantAfter(
        delayBossReward, {this, [this, amount] { GainPremiumCurrency(amount, ResourceItemType::Loot, "Boss"); }});
}

bool PremiumCurrencyController::CanAffordPremium(const BigValue& amount) const {
    // Negative amounts are refused, as subtracting -5 would add 5 gems.
    return amount >= 0 && Balance() >= amount;
}

// The common step of both ways to spend. It changes the balance but reports nothing, which is left
// to the caller.
bool PremiumCurrencyController::TrySpend(const BigValue& amount) {
    if (!CanAffordPremium(amount)) return false;
    OnPremiumCurrencyAltered(Balance() - amount);
    return true;
}

bool PremiumCurrencyController::SpendPremiumCurrency(const BigValue& amount, ResourceItemType type,
                                                     std::string_view sinkID) {
    if (!TrySpend(amount)) return false;
    // Only a spend that went through is logged.
    Analytics::LogGemSink(type, sinkID, amount.ToInt());
    return true;
}

// Unlike the overload with a sink, this one reports to the publisher, and does so twice per
// outcome: one event for all gems and one for the item type. A click without a success is a spend
// that was refused.
bool PremiumCurrencyController::SpendPremiumCurrency(const BigValue& amount, ResourceItemType type) {
    const auto report = [type](std::string_view outcome) {
        LogPublisherEvent(fmt::format("Diamond_{}", outcome));
        LogPublisherEvent(fmt::format("Diamond{}_{}", EnumName(type), outcome));
    };
    report("click");
    if (!TrySpend(amount)) return false;
    report("success");
    return true;
}

// The daily deal.

void PremiumCurrencyController::UpdateDailyDeal() {
    const DateTime now = controllers->clock.Now();
    // A deal that starts in the future was drawn under a clock that has since gone back.
    if (state->dailyDealStartTimestamp > now) state->dailyDealStartTimestamp = now;
    if (now >= GetDailyDealEndTime()) GenerateNewDailyDeal();
}

void PremiumCurrencyController::GenerateNewDailyDeal() {
    const DailyDealSettings& settings = controllers->gameSettings->iapSettings->dailyDealSettings;
    if (settings.offers.empty()) return;

    // The deal's draws fall back to money, and the collection keeps that fallback.
    controllers->cardController->SetFallbackCards(CardID::C_Money, CardID::C_Money, CardID::C_Money);
    // Drawn in full before the state is touched, so the old deal stays whole until its replacement
    // is ready.
    std::vector<DailyDealInfo> deal = DrawDailyDeal(settings, controllers->cardController->Draw());

    state.value().dailyDealInfo = std::move(deal);
    state->seenNewDailyDeal = false;
    state->dailyDealStartTimestamp = controllers->clock.Now();
    ++state->dailyDealRefreshCounter;
    SetDirty();
    // Comes last because the shop is given the deal, the seen flag and the counter set above.
    UpdateDailyDealUI(true);
}

int PremiumCurrencyController::GetDailyDealPrice(CardRarity rarity) const {
    return controllers->gameSettings->iapSettings->dailyDealSettings.prices.PriceOf(rarity);
}

TimeSpan PremiumCurrencyController::GetDailyDealDuration() const {
    return TimeSpan::FromHours(controllers->gameSettings->iapSettings->dailyDealSettings.refreshTime);
}

DateTime PremiumCurrencyController::GetDailyDealEndTime() const {
    // Worked out from the saved start on each call, so a changed refresh time also applies to the
    // running deal.
    return state.value().dailyDealStartTimestamp + GetDailyDealDuration();
}

std::string PremiumCurrencyController::GetDailyDealCountdownTime() const {
    const TimeSpan left = GetDailyDealEndTime() - controllers->clock.Now();
    return TimeFormatter::FloatToCountdown(static_cast<float>(left.TotalSeconds()));
}

std::string PremiumCurrencyController::GetDailyDealCountdownTimeCompact() const {
    return TimeFormatter::Format(GetDailyDealEndTime() - controllers->clock.Now());
}

const DailyDealInfo& PremiumCurrencyController::GetDailyDeal(int index) const {
    return state.value().dailyDealInfo.value().at(index);
}

DailyDealPurchaseResult PremiumCurrencyController::TryPurchaseDailyDeal(int index) {
    auto& deal = state.value().dailyDealInfo;
    if (!deal || index < 0 || index >= std::ssize(*deal)) return DailyDealPurchaseResult::Unavailable;
    DailyDealInfo& entry = (*deal)[index];
    // A sold entry stays in the deal and is refused here, before an attempt is counted or crystals
    // are taken.
    if (entry.purchased || !entry.card) return DailyDealPurchaseResult::Unavailable;

    const std::string key =
        fmt::format("{}{}", SAVE_DailyDealTries, EnumName(GetCardRarity(entry.card->dropResult.id)));
    // Counts attempts, not sales.
    controllers->save->IncrementCounter(key);
    if (!controllers->mediumCurrency->SpendCurrency(entry.price, MediumCurrencySink::DailyDeal, key))
        return DailyDealPurchaseResult::CantAfford;

    // Set only once the crystals are paid, so a player who could not afford the card can try
    // again.
    entry.purchased = true;
    SetDirty();
    // The amount comes from the save.
    constexpr int kMostCopies = 10000;
    const int copies = std::clamp(entry.card->amount, 0, kMostCopies);
    controllers->cardController->AddCards(std::vector(copies, entry.card->dropResult));
    UpdateDailyDealUI(false);
    return DailyDealPurchaseResult::Success;
}

void PremiumCurrencyController::UpdateDailyDealUI(bool newDailyDeal) {
    const Ref<UI_Shop> shop = controllers->infoBox->shopUI();
    if (!state || !state->dailyDealInfo || !shop || !shop->IsVisible()) return;

    if (state->dailyDealRefreshCounter == 1 &&
        StageScript::GetStageNumber(controllers->playerController->CurrentStage()) > 1) {
        state->dailyDealRefreshCounter = 2;
        SetDirty();
    }
    // A hidden shop returns earlier and leaves the flag alone, so the deal is still unseen when
    // the shop next shows it.
    const bool isUnseen = !std::exchange(state->seenNewDailyDeal, true);
    if (isUnseen) SetDirty();
    shop->shopSectionDailyDeal->UpdateDailyDeals(*state->dailyDealInfo, isUnseen, newDailyDeal,
                                                 state->dailyDealRefreshCounter);
}

// The gift chest's timer.

// The wait grows in equal steps with every gift chest opened, from the shortest interval to the longest.
void PremiumCurrencyController::CalculateNextGiftTime() {
    // A chest taken in the future was taken under a clock that has since gone back; the wait starts now instead,
    // so that it is never longer than its length.
    if (const DateTime now = controllers->clock.Now(); state.value().lastGiftLootboxReceived > now) {
        state->lastGiftLootboxReceived = now;
        SetDirty();
    }
    const MinMaxInt& minutes = controllers->gameSettings->intervalTimerGift;
    // If either limit is not positive, the share stays 1 and the longest interval applies. This
    // also avoids a division by zero.
    float share = 1;
    if (minutes.min > 0 && minutes.max > 0) {
        const float steps = static_cast<float>(minutes.max) / static_cast<float>(minutes.min);
        // With limits of 10 and 60 minutes there are 6 steps: 3 opened chests give a share of 0.5
        // and a wait of 35 minutes, and from 6 chests on it stays at 60.
        share = std::min(static_cast<float>(controllers->playerController->GiftBoxedOpened()), steps) / steps;
    }
    nextGiftLootbox = state.value().lastGiftLootboxReceived.AddMinutes(minutes.Lerp(share));
}

bool PremiumCurrencyController::CanReceiveGiftLootbox() const {
    // False before a load, and still false at the exact moment the wait ends.
    return state && controllers->clock.Now() > nextGiftLootbox;
}

bool PremiumCurrencyController::CanRVforGiftLootbox() const {
    // The flag allows one video chest after each free one, and none is offered while an ad is
    // still awaited.
    return state && state->canRVGift && !controllers->adService->IsWaitingForAd();
}

GiftLootboxState PremiumCurrencyController::GetGiftLootboxState() const {
    // A free chest takes precedence, so no video is offered while one is waiting.
    if (CanReceiveGiftLootbox()) return GiftLootboxState::Free;
    return CanRVforGiftLootbox() ? GiftLootboxState::RV : GiftLootboxState::Unavailable;
}

std::string PremiumCurrencyController::GetGiftCountdownTime() const {
    return TimeFormatter::FloatToCountdown(
        static_cast<float>((nextGiftLootbox - controllers->clock.Now()).TotalSeconds()));
}

bool PremiumCurrencyController::ReceiveGiftLootbox() {
    if (!CanReceiveGiftLootbox()) return false;
    controllers->playerController->AddLootboxTimed(LootBoxType::Gift);
    state->lastGiftLootboxReceived = controllers->clock.Now();
    state->canRVGift = true;
    SetDirty();
    // Needs the new timestamp. Without this call the old time would remain in the past and the
    // chest would be free again at once.
    CalculateNextGiftTime();
    Analytics::LogLootbox(LootBoxType::Gift, true);
    return true;
}

void PremiumCurrencyController::ReceiveRVLootbox() {
    if (!state.value().canRVGift) return;
    controllers->playerController->AddLootbox(LootBoxType::Gift);
    // Uses up the video chest until the next free one is taken. The free chest's timer is not
    // touched.
    state->canRVGift = false;
    SetDirty();
}

}  // namespace game
