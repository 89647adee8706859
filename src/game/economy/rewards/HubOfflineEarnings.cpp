#include "game/base/persistence/ISaveController.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/balance/GameBalance.h"
#include "game/battle/stage/balance/StageBalance.h"
#include "game/battle/towers/stash/StashUIController.h"
#include "game/economy/rewards/OfflineEarningsUIScript.h"
#include "game/economy/rewards/OfflineIncome.h"
#include "game/economy/shop/UI_Shop.h"
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"
#include "game/services/ads/AdSettings.h"
#include "game/services/analytics/Analytics.h"
#include "game/ui/screens/InfoScript.h"
#include "game/ui/screens/UIResourced.h"

namespace game {

namespace {

constexpr std::string_view kOfflineEarningsKey = "OfflineEarnings";
constexpr float kDoubledCloseDelay = 0.75f;
constexpr float kDoubledPayDelay = 1;

}  // namespace

BigValue GameController::GetTotalCurrencyPerMinute() const {
    const StageBalance& balance = *stageActive->currentBalance;
    const int invasion = stageActive->Invasion();
    return OfflineIncome::PerMinute(balance.rewardMoneyEnemyBase, balance.exponentMoneyEnemy, invasion,
                                    balance.GetEnemyWaveCount(invasion));
}

BigValue GameController::CalculateBoostedOfflineEarnings(float timePassed, bool useMoneyBoost,
                                                         bool useTowerBoost) const {
    const GameBalance& balance = gameSettings->Balance();
    const float multiplier =
        OfflineIncome::BoostMultiplier(useTowerBoost, useMoneyBoost, gameSettings->adSettings->multiplierBonusMoney);
    return OfflineIncome{GetTotalCurrencyPerMinute(), balance.percentageOfflineEarnings.chance,
                         balance.secondsMaximumOffline, multiplier}
        .Over(timePassed);
}

void GameController::CalculateOfflineEarnings(DateTime lastTimeOnline) {
    const auto screen = infoBox->ResourcedUI().GetInstance<OfflineEarningsUIScript>(LazyScreens::OfflineEarningsUI);
    if (!screen || screen->IsRequestedOrVisible()) return;

    const GameBalance& balance = gameSettings->Balance();
    const bool wasPending = LoadOfflineEarnings();
    const std::optional<BigValue> waiting = OfflineEarningsOnReturn({
        .income = {GetTotalCurrencyPerMinute(), balance.percentageOfflineEarnings.chance,
                   balance.secondsMaximumOffline},
        .secondsAway = static_cast<float>((CurrentTime() - lastTimeOnline).TotalSeconds()),
        .secondsMinimum = balance.secondsMinimumOffline,
        .moneyBoostLeft = timerBonusMoney,
        .pending = wasPending ? std::optional(offlineEarnings) : std::nullopt,
        .cap = GetRoulettePrice(static_cast<float>(balance.offlineEarningTowerCap)),
    });
    if (!waiting) return;
    offlineEarnings = *waiting;
    SaveOfflineEarnings();
    if (offlineEarnings <= 0) return;

    infoBox->shopUI()->Close();
    Analytics::LogRV(Analytics::RVLogType::Shown, AdPlacement::offline);
    screen->SetData(offlineEarnings);
    screen->RequestPage();
}

bool GameController::LoadOfflineEarnings() {
    const std::optional<BigValue> stored = saveGame().GetObject<BigValue>(kOfflineEarningsKey);
    if (!stored) return false;
    offlineEarnings = *stored;
    offlineEarnings.MakeSafe();
    return true;
}

void GameController::SaveOfflineEarnings() {
    if (offlineEarnings > 0)
        saveGame().SetObject(kOfflineEarningsKey, offlineEarnings);
    else
        saveGame().DeleteKey(kOfflineEarningsKey);
}

void GameController::ReceiveOfflineEarnings() {
    GainMoney(offlineEarnings);
    ConsumedOfflineEarnings();
    HideOfflineEarnings();
}

void GameController::HideOfflineEarnings() {
    infoBox->HideOfflineEarningsInfo();
    stageActive->stashUI->RewardOfflineEarnings();
}

void GameController::ConsumedOfflineEarnings() {
    offlineEarnings = 0;
    SaveOfflineEarnings();
}

void GameController::ReceiveOfflineEarningsDouble() {
    if (offlineEarnings > 0)
        HandleAdRewardType(AdPlacement::offline, {this, &GameController::RewardOfflineEarningsDouble});
}

void GameController::RewardOfflineEarningsDouble() {
    HideWaitForAdScreen(true);
    CallAfter(kDoubledCloseDelay, &GameController::HideOfflineEarnings);
    GrantAfter(kDoubledPayDelay, {this, &GameController::HideOfflineEarningsDouble});
    infoBox->RewardOfflineEarningsDouble();
    FinishWatchingAd();
    Analytics::LogRV(Analytics::RVLogType::Used, AdPlacement::offline);
}

void GameController::HideOfflineEarningsDouble() {
    GainMoney(offlineEarnings * 2);
    ConsumedOfflineEarnings();
}

}  // namespace game
