/*
 * Gathers the battle's currency work in one place: tower prices, rewards, balance texts, delayed
 * grants and offline earnings. Many calls go straight to a controller of the hub, but the offline
 * earnings keep their state here. CalculateOfflineEarnings fills and stores offlineEarnings and
 * requests the screen. A plain or doubled claim then pays through GainMoney and clears both the
 * field and the stored value, so an unclaimed amount is still pending at the next return.
 */
#include "game/economy/Economy.h"

#include "game/base/BaseGameController.h"
#include "game/base/identity/CurrencyType.h"
#include "game/base/persistence/ISaveController.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/balance/GameBalance.h"
#include "game/battle/stage/balance/StageBalance.h"
#include "game/battle/towers/stash/StashUIController.h"
#include "game/economy/currency/MediumCurrencyController.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/economy/offers/OfferController.h"
#include "game/economy/rewards/OfflineEarningsUIScript.h"
#include "game/economy/rewards/OfflineIncome.h"
#include "game/economy/shop/UI_Shop.h"
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"
#include "game/services/ads/AdSettings.h"
#include "game/services/ads/Advertising.h"
#include "game/services/analytics/Analytics.h"
#include "game/ui/screens/InfoScript.h"
#include "game/ui/screens/UIResourced.h"
#include "game/world/PlayerController.h"

namespace game {

namespace {

// The chest follows the shop's gem effect by this many seconds.
constexpr float kLootboxDelay = 1;

constexpr std::string_view SAVE_OfflineEarnings = "OfflineEarnings";
// After the video the screen closes at 0.75 seconds and the money follows at 1 second, a quarter
// of a second later.
constexpr float kDoubledCloseDelay = 0.75f;
constexpr float kDoubledPayDelay = 1;

}  // namespace

BigValue Economy::GetRoulettePrice() const {
    return controllers->stageActive->GetRoulettePrice();
}

// Multiplies the current price only: with the next tower at 200, a multiplier of 3 gives 600,
// whatever the towers after it will cost.
BigValue Economy::GetRoulettePrice(float multiplier) const {
    return GetRoulettePrice() * multiplier;
}

bool Economy::CanAffordTowers(float multiplier) const {
    return CanAfford(GetRoulettePrice(multiplier));
}

// Soft money ignores the placement and the source, and a type other than Hard or Soft has no
// effect.
void Economy::HandleReward(CurrencyType currencyType, int reward, ResourceItemType placement, std::string_view source) {
    if (currencyType == CurrencyType::Hard) controllers->premium->GainPremiumCurrency(reward, placement, source);
    if (currencyType == CurrencyType::Soft) GainMoney(reward);
}

std::string Economy::MediumCurrencyString() const {
    return controllers->mediumCurrency->MediumCurrencyString();
}

Event<BigValue, BigValue>& Economy::MediumCurrencyChanged() {
    return controllers->mediumCurrency->onCurrencyChanged;
}

// Gives an empty text while there is no premium controller, so a header may ask early.
std::string Economy::PremiumCurrencyString() const {
    return controllers->premium ? controllers->premium->PremiumValueString() : std::string();
}

void Economy::OnPremiumCurrencyChange() {
    onPremiumCurrencyChange.Invoke(PremiumCurrencyString());
}

// Listeners get the new balance first and the gained amount second.
void Economy::OnPremiumCurrencyGained(const BigValue& amount) {
    OnPremiumCurrencyChange();
    onPremiumCurrencyGained.Invoke(amount.ValueString());
}

// The grant sits in waitingGrants instead of a plain delayed call, so that DeliverWaitingGrants
// can pay it ahead of a save.
void Economy::GrantAfter(float seconds, Action<> grant) {
    waitingGrants.Add(*host, seconds, std::move(grant));
}

void Economy::OnIapLootboxPurchase(LootBoxType type) {
    controllers->playerController->AddLootbox(type);
    HoldLootboxesBack();
}

void Economy::OnIapLootboxPurchase(std::string_view name) {
    controllers->playerController->AddLootboxName(name);
    HoldLootboxesBack();
}

// A bought chest is queued at once, so that it is saved with the purchase, but opens only after the gems have flown.
void Economy::HoldLootboxesBack() {
    // A further purchase restarts the hold and does not add to it. With a gem delay of 2 seconds,
    // a purchase at 10 holds until 13, and another at 12 moves that to 15.
    lootboxesHeldUntil = Time::Now() + controllers->infoBox->shopUI()->delayPremiumCurrencyGain + kLootboxDelay;
}

bool Economy::AreLootboxesHeldBack() const {
    return Time::Now() < lootboxesHeldUntil;
}

void Economy::HandleActiveIapOffers() {
    if (controllers->offerController->IsStarterPackAvailable() || controllers->offerController->IsOfferActive())
        controllers->infoBox->PushPackOffer();
}

// Offline earnings.

BigValue Economy::GetTotalCurrencyPerMinute() const {
    const StageBalance& balance = *controllers->stageActive->currentBalance;
    const int invasion = controllers->stageActive->Invasion();
    return OfflineIncome::PerMinute(balance.rewardMoneyEnemyBase, balance.exponentMoneyEnemy, invasion,
                                    balance.GetEnemyWaveCount(invasion));
}

BigValue Economy::CalculateBoostedOfflineEarnings(float timePassed, bool useMoneyBoost, bool useTowerBoost) const {
    const GameBalance& balance = controllers->gameSettings->Balance();
    // BoostMultiplier takes the tower boost before the money boost, the reverse of this method's
    // own parameters. Both are bools, so a swap would compile unnoticed.
    const float multiplier = OfflineIncome::BoostMultiplier(
        useTowerBoost, useMoneyBoost, controllers->gameSettings->adSettings->multiplierBonusMoney);
    return OfflineIncome{GetTotalCurrencyPerMinute(), balance.percentageOfflineEarnings.chance,
                         balance.secondsMaximumOffline, multiplier}
        .Over(timePassed);
}

void Economy::CalculateOfflineEarnings(DateTime lastTimeOnline) {
    const auto screen =
        controllers->infoBox->ResourcedUI().GetInstance<OfflineEarningsUIScript>(LazyScreens::OfflineEarningsUI);
    // An offer that is already requested or on display keeps its amount, so returning again does
    // not recalculate it.
    if (!screen || screen->IsRequestedOrVisible()) return;

    const GameBalance& balance = controllers->gameSettings->Balance();
    // Has to run before the input below is built, because it loads the unclaimed amount into
    // offlineEarnings, which is then passed on as pending.
    const bool wasPending = LoadOfflineEarnings();
    const std::optional<BigValue> waiting = OfflineEarningsOnReturn({
        .income = {GetTotalCurrencyPerMinute(), balance.percentageOfflineEarnings.chance,
                   balance.secondsMaximumOffline},
        .secondsAway = static_cast<float>((controllers->clock.Now() - lastTimeOnline).TotalSeconds()),
        .secondsMinimum = balance.secondsMinimumOffline,
        .moneyBoostLeft = controllers->ads->boosts.timerBonusMoney,
        .pending = wasPending ? std::optional(offlineEarnings) : std::nullopt,
        .cap = GetRoulettePrice(static_cast<float>(balance.offlineEarningTowerCap)),
    });
    // Without a result the stored amount stays as it was and no screen is requested.
    if (!waiting) return;
    offlineEarnings = *waiting;
    // Stored before the screen is requested, so that leaving without a claim does not lose the
    // amount. Zero deletes the key.
    SaveOfflineEarnings();
    if (offlineEarnings <= 0) return;

    controllers->infoBox->shopUI()->Close();
    Analytics::LogRV(Analytics::RVLogType::Shown, AdPlacement::offline);
    screen->SetData(offlineEarnings);
    screen->RequestPage();
}

bool Economy::LoadOfflineEarnings() {
    const std::optional<BigValue> stored = controllers->save->GetObject<BigValue>(SAVE_OfflineEarnings);
    // offlineEarnings keeps its old value here, so callers must go by the returned bool.
    if (!stored) return false;
    offlineEarnings = *stored;
    offlineEarnings.MakeSafe();
    return true;
}

void Economy::SaveOfflineEarnings() {
    if (offlineEarnings > 0)
        controllers->save->SetObject(SAVE_OfflineEarnings, offlineEarnings);
    else
        controllers->save->DeleteKey(SAVE_OfflineEarnings);
}

void Economy::ReceiveOfflineEarnings() {
    // Paid before ConsumedOfflineEarnings, which sets the amount to zero.
    GainMoney(offlineEarnings);
    ConsumedOfflineEarnings();
    HideOfflineEarnings();
}

void Economy::HideOfflineEarnings() {
    controllers->infoBox->HideOfflineEarningsInfo();
    controllers->stageActive->stashUI->RewardOfflineEarnings();
}

void Economy::ConsumedOfflineEarnings() {
    offlineEarnings = 0;
    SaveOfflineEarnings();
}

void Economy::ReceiveOfflineEarningsDouble() {
    // With nothing to claim, no video is asked for.
    if (offlineEarnings > 0)
        controllers->ads->HandleAdRewardType(AdPlacement::offline, {this, &Economy::RewardOfflineEarningsDouble});
}

void Economy::RewardOfflineEarningsDouble() {
    controllers->ads->HideWaitForAdScreen(true);
    host->CallAfter(kDoubledCloseDelay, Action<>{this, &Economy::HideOfflineEarnings});
    // The payment is a grant and the closing above a plain delayed call: a player who leaves
    // within the second is still paid.
    GrantAfter(kDoubledPayDelay, {this, &Economy::HideOfflineEarningsDouble});
    controllers->infoBox->RewardOfflineEarningsDouble();
    controllers->ads->FinishWatchingAd();
    Analytics::LogRV(Analytics::RVLogType::Used, AdPlacement::offline);
}

void Economy::HideOfflineEarningsDouble() {
    // The amount is read only now, so it must stay untouched from the video until here. Earnings
    // of 500 pay 1000 and are then cleared.
    GainMoney(offlineEarnings * 2);
    ConsumedOfflineEarnings();
}

}  // namespace game
