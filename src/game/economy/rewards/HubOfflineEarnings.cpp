/*
 * Carries offline earnings from the player's return to their payment. On return the new earnings
 * join those still waiting, are saved and are shown on a screen. That screen then claims them once
 * when it closes, or doubled after a video. The amount lives in offlineEarnings and under one save
 * key, and claiming clears both.
 */
#include "game/base/BaseGameController.h"
#include "game/base/persistence/ISaveController.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/balance/GameBalance.h"
#include "game/battle/stage/balance/StageBalance.h"
#include "game/battle/towers/stash/StashUIController.h"
#include "game/economy/Economy.h"
#include "game/economy/rewards/OfflineEarningsUIScript.h"
#include "game/economy/rewards/OfflineIncome.h"
#include "game/economy/shop/UI_Shop.h"
#include "game/hub/GameSettings.h"
#include "game/services/ads/AdSettings.h"
#include "game/services/ads/Advertising.h"
#include "game/services/analytics/Analytics.h"
#include "game/ui/screens/InfoScript.h"
#include "game/ui/screens/UIResourced.h"

namespace game {

namespace {

constexpr std::string_view kOfflineEarningsKey = "OfflineEarnings";
// The screen is hidden at 0.75 seconds and the doubled money is paid at 1 second. Hiding must
// therefore leave offlineEarnings alone, because the later step still reads it.
constexpr float kDoubledCloseDelay = 0.75f;
constexpr float kDoubledPayDelay = 1;

}  // namespace

// Needs an active stage with its current balance set, as both are read directly.
BigValue Economy::GetTotalCurrencyPerMinute() const {
    const StageBalance& balance = *hub.stageActive->currentBalance;
    const int invasion = hub.stageActive->Invasion();
    return OfflineIncome::PerMinute(balance.rewardMoneyEnemyBase, balance.exponentMoneyEnemy, invasion,
                                    balance.GetEnemyWaveCount(invasion));
}

BigValue Economy::CalculateBoostedOfflineEarnings(float timePassed, bool useMoneyBoost, bool useTowerBoost) const {
    const GameBalance& balance = hub.gameSettings->Balance();
    // BoostMultiplier takes the tower flag first, the reverse of this method's own order. Both are
    // bools, so a swap would still compile. With both boosts and a bonus of 3 the result is 6.
    const float multiplier = OfflineIncome::BoostMultiplier(useTowerBoost, useMoneyBoost,
                                                            hub.gameSettings->adSettings->multiplierBonusMoney);
    return OfflineIncome{GetTotalCurrencyPerMinute(), balance.percentageOfflineEarnings.chance,
                         balance.secondsMaximumOffline, multiplier}
        .Over(timePassed);
}

void Economy::CalculateOfflineEarnings(DateTime lastTimeOnline) {
    const auto screen = hub.infoBox->ResourcedUI().GetInstance<OfflineEarningsUIScript>(LazyScreens::OfflineEarningsUI);
    // While the screen is requested or visible nothing is recalculated, so the amount shown stays
    // the amount that will be paid.
    if (!screen || screen->IsRequestedOrVisible()) return;

    const GameBalance& balance = hub.gameSettings->Balance();
    // Has to come before the calculation: loading overwrites offlineEarnings, which is passed on
    // below as the pending amount.
    const bool wasPending = LoadOfflineEarnings();
    // The income's multiplier is left at 1 here; a running money boost counts through the time it
    // covered instead.
    const std::optional<BigValue> waiting = OfflineEarningsOnReturn({
        .income = {GetTotalCurrencyPerMinute(), balance.percentageOfflineEarnings.chance,
                   balance.secondsMaximumOffline},
        .secondsAway = static_cast<float>((BaseGameController::CurrentTime() - lastTimeOnline).TotalSeconds()),
        .secondsMinimum = balance.secondsMinimumOffline,
        .moneyBoostLeft = hub.ads->boosts.timerBonusMoney,
        .pending = wasPending ? std::optional(offlineEarnings) : std::nullopt,
        .cap = GetRoulettePrice(static_cast<float>(balance.offlineEarningTowerCap)),
    });
    if (!waiting) return;
    offlineEarnings = *waiting;
    // Saved before the screen is requested, so uncollected earnings can be loaded as pending on a
    // later return.
    SaveOfflineEarnings();
    if (offlineEarnings <= 0) return;

    hub.infoBox->shopUI()->Close();
    Analytics::LogRV(Analytics::RVLogType::Shown, AdPlacement::offline);
    screen->SetData(offlineEarnings);
    screen->RequestPage();
}

bool Economy::LoadOfflineEarnings() {
    const std::optional<BigValue> stored = BaseGameController::saveGame().GetObject<BigValue>(kOfflineEarningsKey);
    if (!stored) return false;
    offlineEarnings = *stored;
    offlineEarnings.MakeSafe();
    return true;
}

// Zero is not stored; the key is deleted, so the next load reports nothing pending.
void Economy::SaveOfflineEarnings() {
    if (offlineEarnings > 0)
        BaseGameController::saveGame().SetObject(kOfflineEarningsKey, offlineEarnings);
    else
        BaseGameController::saveGame().DeleteKey(kOfflineEarningsKey);
}

void Economy::ReceiveOfflineEarnings() {
    // Paid before the amount is cleared, since clearing sets it to zero.
    GainMoney(offlineEarnings);
    ConsumedOfflineEarnings();
    HideOfflineEarnings();
}

void Economy::HideOfflineEarnings() {
    hub.infoBox->HideOfflineEarningsInfo();
    hub.stageActive->stashUI->RewardOfflineEarnings();
}

void Economy::ConsumedOfflineEarnings() {
    offlineEarnings = 0;
    SaveOfflineEarnings();
}

// Pays nothing yet. The amount keeps waiting until the ad calls RewardOfflineEarningsDouble.
void Economy::ReceiveOfflineEarningsDouble() {
    if (offlineEarnings > 0)
        hub.ads->HandleAdRewardType(AdPlacement::offline, {this, &Economy::RewardOfflineEarningsDouble});
}

void Economy::RewardOfflineEarningsDouble() {
    hub.ads->HideWaitForAdScreen(true);
    hub.CallAfter(kDoubledCloseDelay, Action<>{this, &Economy::HideOfflineEarnings});
    GrantAfter(kDoubledPayDelay, {this, &Economy::HideOfflineEarningsDouble});
    hub.infoBox->RewardOfflineEarningsDouble();
    hub.ads->FinishWatchingAd();
    Analytics::LogRV(Analytics::RVLogType::Used, AdPlacement::offline);
}

void Economy::HideOfflineEarningsDouble() {
    // Pays the single and the bonus share together: 500 waiting gives 1000.
    GainMoney(offlineEarnings * 2);
    ConsumedOfflineEarnings();
}

}  // namespace game
