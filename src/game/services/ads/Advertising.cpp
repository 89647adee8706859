/*
 * Takes a video from the request to its payment. HandleAdRewardType passes the request through
 * WatchRV to the ad service, whose answer ends in IncentivizedReward, or in IncentivizedFailed
 * when no video could be shown. A failed request leaves its placement in adWaitingFor, which
 * blocks new requests until HideWaitForAdScreen clears it, and from which UpdateWaitForAd can ask
 * again. The bags, the boss retry and the chest extras supply the payments for this path.
 * Interstitials go their own way and share only the skip flag and the waiting screen with it.
 */
#include "game/services/ads/Advertising.h"

#include "game/base/BaseGameController.h"
#include "game/battle/stage/balance/GameBalance.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/economy/Economy.h"
#include "game/economy/bags/BonusPickupUI.h"
#include "game/economy/boosts/BonusUIController.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/hub/GameSettings.h"
#include "game/hub/UIController.h"
#include "game/services/ads/AdRewardsController.h"
#include "game/services/ads/Boosts.h"
#include "game/services/ads/IAdController.h"
#include "game/services/ads/IAdvertisingHost.h"
#include "game/services/ads/kickstart/Kickstart.h"
#include "game/services/analytics/Analytics.h"
#include "game/ui/screens/InfoScript.h"
#include "game/ui/screens/UIResourced.h"

namespace game {

using enum Analytics::RVLogType;

namespace {

constexpr float kSecondsBetweenRequests = 1;

// Without an instance of the screen only the show is left out; the callers go on with the payment.
void VisualizeBagReward(const InfoScript& screens, LazyScreens bagScreen) {
    if (const auto screen = screens.ResourcedUI().GetInstance<BonusPickupUI>(bagScreen, false, false))
        screen->VisualizeReward();
}

}  // namespace

bool Advertising::CanOfferVideo() const {
    return controllers->network.HasInternet() && controllers->adService->IsIncentivizedAvailable();
}

// A request made while another placement waits is dropped, and so is one that WatchRV refuses.
// Neither `reward` nor `failed` is called then, so a caller cannot count on an answer.
void Advertising::HandleAdRewardType(AdPlacement placement, Action<> reward, Action<> failed) {
    if (adWaitingFor == AdPlacement::INVALID) WatchRV(placement, std::move(reward), std::move(failed));
}

// False at once means that the delay is still running and the service was not asked.
bool Advertising::WatchRV(AdPlacement placement, Action<> reward, Action<> failed) {
    if (delayInteractionRV > 0) return false;
    // Set before the service is asked, so a request that fails straight away starts the delay too.
    // After 0.4 seconds 0.6 are left and a second request is still refused.
    delayInteractionRV = kSecondsBetweenRequests;

    const auto onResult = [this, placement, reward = std::move(reward), failed = std::move(failed)](bool watched) {
        // Set before the reward runs, and whatever `watched` says; ShouldInterstitial uses the
        // flag up.
        if (placement == AdPlacement::ExtraCard || placement == AdPlacement::FreeLootbox) SkipNextIntersitial = true;
        IncentivizedReward(watched, reward, failed, placement);
    };
    const auto onFailure = [this, placement](bool /*duringFetch*/) { IncentivizedFailed(placement); };
    return controllers->adService->ShowIncentivized(placement, {this, onResult}, {this, onFailure});
}

void Advertising::IncentivizedReward(bool success, const Action<>& reward, const Action<>& failed,
                                     AdPlacement placement) {
    // A caller that gives its own `failed` has to close the waiting screen and unpause itself,
    // because HideWaitForAdScreen runs here only when there is none.
    if (!success) return failed ? failed() : HideWaitForAdScreen(true);

    // The reward tracks hear of the video before it is paid. A kick-start video is not passed on
    // to them.
    if (placement != AdPlacement::kickstart) controllers->adRewards->OnReward(placement);
    reward();
    controllers->adService->AddRVDelay();
    // Does not unpause, as the rewards of this file do that themselves. It still has to run for
    // rewards that leave adWaitingFor set, such as the bags.
    HideWaitForAdScreen(false);
    succeededToGetAd = true;
}

// Only the placement is kept, not the caller's actions, so a later try gets its payment from
// RewardFor. The run goes on in the meantime.
void Advertising::IncentivizedFailed(AdPlacement placement) {
    adWaitingFor = placement;
    controllers->run.UnpauseGame();
}

// Asks again for a video that could not be fetched, as soon as there is one.
void Advertising::UpdateWaitForAd() {
    const IAdController& ads = *controllers->adService;
    if (!ads.IsWaitingForAd() || ads.FailedWaitingForAd() || succeededToGetAd || !ads.IsIncentivizedAvailable()) return;
    // RewardFor gives an empty action for INVALID and for placements it does not list, and then
    // nothing is asked for.
    if (Action<> reward = RewardFor(adWaitingFor)) WatchRV(adWaitingFor, std::move(reward));
}

// Used for the first request of a boost and for repeated requests. Where a method here passes its
// own action, as AcceptLootboxRV does, the entry has to name the same payment, or a repeated video
// would pay something else.
Action<> Advertising::RewardFor(AdPlacement placement) {
    switch (placement) {
        case AdPlacement::doublemoney: return {&boosts, &Boosts::RewardMoneyBonus};
        case AdPlacement::MoneyExtend: return {&boosts, &Boosts::RewardExtendMoneyBonus};
        case AdPlacement::towerspeed: return {&boosts, &Boosts::RewardTowerSpeedBonus};
        case AdPlacement::TowerSpeedExtend: return {&boosts, &Boosts::RewardExtendTowerSpeedBonus};
        case AdPlacement::offline: return {controllers->economy, &Economy::RewardOfflineEarningsDouble};
        case AdPlacement::RetryBoss: return {this, &Advertising::RewardRetryBossWave};
        case AdPlacement::kickstart: return {&kickstart, &Kickstart::RewardKickstart};
        case AdPlacement::ExtraCard: return {this, &Advertising::RewardExtraLootboxCard};
        case AdPlacement::FreeLootbox: return {this, &Advertising::RewardLootboxRV};
        default: return {};
    }
}

void Advertising::Update(float seconds) {
    boosts.Update();
    // Falls below zero and keeps falling, which does no harm because WatchRV only tests whether it
    // is above zero.
    delayInteractionRV -= seconds;
}

bool Advertising::IsWaitingForAd() const {
    return IsWaitingForRequestedAd() || controllers->adService->IsWaitingForAd();
}

void Advertising::HideWaitForAdScreen(bool unpause) {
    // From here on HandleAdRewardType accepts requests again.
    adWaitingFor = AdPlacement::INVALID;
    if (unpause) controllers->run.UnpauseGame();
    // A failure stays up for long enough to be read, and then hides itself.
    if (!controllers->adService->FailedWaitingForAd()) controllers->adService->StopWaitingForAd();
}

void Advertising::FinishWatchingAd() {
    controllers->uiController->bonusUI().FinishWatchingAd();
}

bool Advertising::ShowInterstitial(AdPlacement placement) {
    // Kept for OnAdReturn, which reports the placement after the interstitial has ended and is not
    // told which one it was.
    lastFSShown = placement;
    return controllers->adService->ShowInterstitial(placement);
}

bool Advertising::ShouldInterstitial() {
    // Reads and clears the flag in one step, so one video holds back one interstitial: the first
    // call gives false, the next one true.
    if (!std::exchange(SkipNextIntersitial, false)) return true;
    Log::Error("Skip Interstitial for Video Before");
    return false;
}

void Advertising::DidInterstitial() {
    controllers->adService->onInterstitialShown.Invoke();
}

void Advertising::OnAdReturn() {
    HideWaitForAdScreen(true);
    Analytics::LogFS(lastFSShown);
    controllers->adService->AddFSDelay();
    DidInterstitial();
}

void Advertising::AcceptLootboxRV() {
    HandleAdRewardType(AdPlacement::FreeLootbox, {this, &Advertising::RewardLootboxRV});
}

void Advertising::RewardLootboxRV() {
    HideWaitForAdScreen(true);
    controllers->premium->ReceiveRVLootbox();
    Analytics::LogRV(Used, AdPlacement::FreeLootbox);
}

void Advertising::ReceiveExtraLootboxCard(Action<> onSuccess) {
    Analytics::LogRV(Shown, AdPlacement::ExtraCard);
    // Stored before the request, since the reward takes no argument and finds the callback here,
    // even when the video comes only on a later try.
    OnLootboxExtraRVSuccessCallback = std::move(onSuccess);
    HandleAdRewardType(AdPlacement::ExtraCard, {this, &Advertising::RewardExtraLootboxCard});
}

void Advertising::RewardExtraLootboxCard() {
    HideWaitForAdScreen(true);
    Analytics::LogRV(Used, AdPlacement::ExtraCard);
    FinishWatchingAd();
    // The member is emptied before the call, so a callback that asks for another card can store a
    // new one without losing it.
    std::exchange(OnLootboxExtraRVSuccessCallback, nullptr)();
}

void Advertising::PushRetryBossBonus(const std::string& bossHealth) {
    Analytics::LogRV(Shown, AdPlacement::RetryBoss);
    controllers->infoBox->PushRetryBossInfo(bossHealth);
}

void Advertising::AcceptRetryBossWave() {
    HandleAdRewardType(AdPlacement::RetryBoss, {this, &Advertising::RewardRetryBossWave});
}

// The video's way is the gem's way plus the report and the unpausing.
void Advertising::RewardRetryBossWave() {
    RewardRetryBossWaveByUseDiamond();
    Analytics::LogRV(Used, AdPlacement::RetryBoss);
    controllers->run.UnpauseGame();
}

void Advertising::RewardRetryBossWaveByUseDiamond() {
    FinishWatchingAd();
    controllers->infoBox->HideRetryBossInfo();
    controllers->levelManager->RetryBossWave();
}

void Advertising::DeclineRetryBossWave() {
    controllers->infoBox->HideRetryBossInfo();
    host.RestartInvasion();
    controllers->levelManager->RestartInvasion();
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
    // Holds its own copy of `pay`, since the answer comes after this method has returned. The game
    // is unpaused before the bag pays, and the report follows the payment.
    const auto reward = [this, placement, pay = std::move(pay)] {
        controllers->run.UnpauseGame();
        pay();
        Analytics::LogRV(Used, placement);
    };
    HandleAdRewardType(placement, {this, reward});
}

void Advertising::RewardMoneyBagByUseDiamond() {
    // The money is credited before the bag's screen and the level manager are told of it.
    controllers->economy->GainMoney(controllers->economy->GetRoulettePrice(
        static_cast<float>(controllers->gameSettings->Balance().bonusPickup.moneyBagReward)));
    VisualizeBagReward(*controllers->infoBox, LazyScreens::MoneyBagUI);
    controllers->levelManager->OnMoneyBagRewarded();
}

// Credits nothing itself, unlike the money bag; the level manager is told that the bag was
// rewarded.
void Advertising::RewardRouletteBagByUseDiamond() {
    VisualizeBagReward(*controllers->infoBox, LazyScreens::RouletteBagUI);
    controllers->levelManager->OnRouletteBagRewarded();
}

void Advertising::RewardMediumCurrencyBagByUseDiamond() {
    VisualizeBagReward(*controllers->infoBox, LazyScreens::MediumCurrencyBagUI);
    controllers->levelManager->OnMediumCurrencyBagRewarded();
}

}  // namespace game
