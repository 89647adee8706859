#include "game/economy/boosts/BonusUIController.h"
#include "game/hub/GameController.h"
#include "game/hub/UIController.h"
#include "game/services/ads/AdRewardsController.h"
#include "game/services/ads/IAdController.h"
#include "game/services/analytics/Analytics.h"

namespace game {

namespace {
constexpr float kSecondsBetweenRequests = 1;
}

bool GameController::CanOfferVideo() const {
    return HasInternet() && adController().IsIncentivizedAvailable();
}

void GameController::HandleAdRewardType(AdPlacement placement, Action<> reward, Action<> failed) {
    if (adWaitingFor == AdPlacement::INVALID) WatchRV(placement, std::move(reward), std::move(failed));
}

bool GameController::WatchRV(AdPlacement placement, Action<> reward, Action<> failed) {
    if (delayInteractionRV > 0) return false;
    delayInteractionRV = kSecondsBetweenRequests;

    const auto onResult = [this, placement, reward = std::move(reward), failed = std::move(failed)](bool watched) {
        if (placement == AdPlacement::ExtraCard || placement == AdPlacement::FreeLootbox) SkipNextIntersitial = true;
        IncentivizedReward(watched, reward, failed, placement);
    };
    const auto onFailure = [this, placement](bool /*duringFetch*/) { IncentivizedFailed(placement); };
    return adController().ShowIncentivized(placement, {this, onResult}, {this, onFailure});
}

void GameController::IncentivizedReward(bool success, const Action<>& reward, const Action<>& failed,
                                        AdPlacement placement) {
    if (!success) return failed ? failed() : HideWaitForAdScreen(true);

    if (placement != AdPlacement::kickstart) adRewards->OnReward(placement);
    reward();
    adController().AddRVDelay();
    HideWaitForAdScreen(false);
    succeededToGetAd = true;
}

void GameController::IncentivizedFailed(AdPlacement placement) {
    adWaitingFor = placement;
    UnpauseGame();
}

// Asks again for a video that could not be fetched, as soon as there is one.
void GameController::UpdateWaitForAd() {
    const IAdController& ads = adController();
    if (!ads.IsWaitingForAd() || ads.FailedWaitingForAd() || succeededToGetAd || !ads.IsIncentivizedAvailable()) return;
    if (Action<> reward = RewardFor(adWaitingFor)) WatchRV(adWaitingFor, std::move(reward));
}

Action<> GameController::RewardFor(AdPlacement placement) {
    switch (placement) {
        case AdPlacement::doublemoney: return {this, &GameController::RewardMoneyBonus};
        case AdPlacement::MoneyExtend: return {this, &GameController::RewardExtendMoneyBonus};
        case AdPlacement::towerspeed: return {this, &GameController::RewardTowerSpeedBonus};
        case AdPlacement::TowerSpeedExtend: return {this, &GameController::RewardExtendTowerSpeedBonus};
        case AdPlacement::offline: return {this, &GameController::RewardOfflineEarningsDouble};
        case AdPlacement::RetryBoss: return {this, &GameController::RewardRetryBossWave};
        case AdPlacement::kickstart: return {this, &GameController::RewardKickstart};
        case AdPlacement::ExtraCard: return {this, &GameController::RewardExtraLootboxCard};
        case AdPlacement::FreeLootbox: return {this, &GameController::RewardLootboxRV};
        default: return {};
    }
}

bool GameController::IsWaitingForAd() const {
    return adWaitingFor != AdPlacement::INVALID || adController().IsWaitingForAd();
}

void GameController::HideWaitForAdScreen(bool unpause) {
    adWaitingFor = AdPlacement::INVALID;
    if (unpause) UnpauseGame();
    // A failure stays up for long enough to be read, and then hides itself.
    if (!adController().FailedWaitingForAd()) adController().StopWaitingForAd();
}

void GameController::FinishWatchingAd() {
    uiController->bonusUI().FinishWatchingAd();
}

bool GameController::ShowInterstitial(AdPlacement placement) {
    lastFSShown = placement;
    return adController().ShowInterstitial(placement);
}

bool GameController::ShouldInterstitial() {
    if (!std::exchange(SkipNextIntersitial, false)) return true;
    Log::Error("Skip Interstitial for Video Before");
    return false;
}

void GameController::DidInterstitial() {
    adController().onInterstitialShown.Invoke();
}

void GameController::OnAdReturn() {
    HideWaitForAdScreen(true);
    Analytics::LogFS(lastFSShown);
    adController().AddFSDelay();
    DidInterstitial();
}

}  // namespace game
