/*
 * Pays out the lootbox, extra-card, boss-retry and bag rewards. An Accept method hands its
 * placement and a reward to HandleAdRewardType, and the reward runs only when the video was
 * watched. The ByUseDiamond methods hold the payout shared by both ways of buying, and the video
 * path wraps them with its report and the unpausing. They take no gems themselves.
 */
#include "game/base/BaseGameController.h"
#include "game/battle/stage/balance/GameBalance.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/economy/Economy.h"
#include "game/economy/bags/BonusPickupUI.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/hub/GameSettings.h"
#include "game/services/ads/Advertising.h"
#include "game/services/ads/IAdvertisingHost.h"
#include "game/services/analytics/Analytics.h"
#include "game/ui/screens/InfoScript.h"
#include "game/ui/screens/UIResourced.h"

namespace game {

using enum Analytics::RVLogType;

namespace {

void VisualizeBagReward(const InfoScript& screens, LazyScreens bagScreen) {
    // Without an instance of the screen only the visual is skipped; the caller still goes on to
    // tell the level manager.
    if (const auto screen = screens.ResourcedUI().GetInstance<BonusPickupUI>(bagScreen, false, false))
        screen->VisualizeReward();
}

}  // namespace

void Advertising::AcceptLootboxRV() {
    HandleAdRewardType(AdPlacement::FreeLootbox, {this, &Advertising::RewardLootboxRV});
}

void Advertising::RewardLootboxRV() {
    HideWaitForAdScreen(true);
    hub.premium->ReceiveRVLootbox();
    Analytics::LogRV(Used, AdPlacement::FreeLootbox);
}

void Advertising::ReceiveExtraLootboxCard(Action<> onSuccess) {
    Analytics::LogRV(Shown, AdPlacement::ExtraCard);
    // Kept in a member because RewardFor, after a failed fetch, rebuilds the reward from the
    // placement alone and the callback must still be there.
    OnLootboxExtraRVSuccessCallback = std::move(onSuccess);
    HandleAdRewardType(AdPlacement::ExtraCard, {this, &Advertising::RewardExtraLootboxCard});
}

void Advertising::RewardExtraLootboxCard() {
    HideWaitForAdScreen(true);
    Analytics::LogRV(Used, AdPlacement::ExtraCard);
    FinishWatchingAd();
    // The member is emptied before the callback runs, so a callback that asks for another card can
    // store a new one without losing it.
    std::exchange(OnLootboxExtraRVSuccessCallback, nullptr)();
}

void Advertising::PushRetryBossBonus(const std::string& bossHealth) {
    Analytics::LogRV(Shown, AdPlacement::RetryBoss);
    hub.infoBox->PushRetryBossInfo(bossHealth);
}

void Advertising::AcceptRetryBossWave() {
    HandleAdRewardType(AdPlacement::RetryBoss, {this, &Advertising::RewardRetryBossWave});
}

// IncentivizedReward closes the wait screen without unpausing, so this reward has to resume the
// battle itself.
void Advertising::RewardRetryBossWave() {
    RewardRetryBossWaveByUseDiamond();
    Analytics::LogRV(Used, AdPlacement::RetryBoss);
    hub.UnpauseGame();
}

void Advertising::RewardRetryBossWaveByUseDiamond() {
    FinishWatchingAd();
    hub.infoBox->HideRetryBossInfo();
    hub.levelManager->RetryBossWave();
}

void Advertising::DeclineRetryBossWave() {
    hub.infoBox->HideRetryBossInfo();
    host.RestartInvasion();
    hub.levelManager->RestartInvasion();
    ShowInterstitial(AdPlacement::RetryBoss);
}

void Advertising::AcceptMoneyBag() {
    AcceptBag(AdPlacement::Moneybag, {this, &Advertising::RewardMoneyBagByUseDiamond});
}

void Advertising::AcceptRouletteBag() {
    AcceptBag(AdPlacement::RouletteBag, {this, &Advertising::RewardRouletteBagByUseDiamond});
}

void Advertising::AcceptMediumCurrencyBag() {
    AcceptBag(AdPlacement::MediumCurrencyBag, {this, &Advertising::RewardMediumCurrencyBagByUseDiamond});
}

// A bag pays the same for a video as for gems; the video is reported as well.
void Advertising::AcceptBag(AdPlacement placement, Action<> pay) {
    // Everything is captured by value, since the result can come after this call has returned.
    // RewardFor has no case for the bags, so UpdateWaitForAd does not ask again for their videos.
    const auto reward = [this, placement, pay = std::move(pay)] {
        hub.UnpauseGame();
        pay();
        Analytics::LogRV(Used, placement);
    };
    HandleAdRewardType(placement, {this, reward});
}

void Advertising::RewardMoneyBagByUseDiamond() {
    hub.economy->GainMoney(
        hub.economy->GetRoulettePrice(static_cast<float>(hub.gameSettings->Balance().bonusPickup.moneyBagReward)));
    VisualizeBagReward(*hub.infoBox, LazyScreens::MoneyBagUI);
    hub.levelManager->OnMoneyBagRewarded();
}

// Unlike the money bag, this makes no call to the economy; it shows the reward and tells the level
// manager.
void Advertising::RewardRouletteBagByUseDiamond() {
    VisualizeBagReward(*hub.infoBox, LazyScreens::RouletteBagUI);
    hub.levelManager->OnRouletteBagRewarded();
}

void Advertising::RewardMediumCurrencyBagByUseDiamond() {
    VisualizeBagReward(*hub.infoBox, LazyScreens::MediumCurrencyBagUI);
    hub.levelManager->OnMediumCurrencyBagRewarded();
}

}  // namespace game
