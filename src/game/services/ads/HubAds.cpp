/*
 * Requests reward videos, pays for the watched ones and shows interstitials. A request goes from
 * HandleAdRewardType through WatchRV to the ad controller, and comes back in IncentivizedReward or
 * IncentivizedFailed. A failure leaves its placement in adWaitingFor, which holds off new requests
 * while UpdateWaitForAd tries again. HideWaitForAdScreen clears that placement and so lets new
 * requests in.
 */
#include "game/base/BaseGameController.h"
#include "game/economy/Economy.h"
#include "game/economy/boosts/BonusUIController.h"
#include "game/hub/UIController.h"
#include "game/services/ads/AdRewardsController.h"
#include "game/services/ads/Advertising.h"
#include "game/services/ads/IAdController.h"
#include "game/services/analytics/Analytics.h"

namespace game {

namespace {
constexpr float kSecondsBetweenRequests = 1;
}

bool Advertising::CanOfferVideo() const {
    return BaseGameController::HasInternet() && BaseGameController::adController().IsIncentivizedAvailable();
}

void Advertising::HandleAdRewardType(AdPlacement placement, Action<> reward, Action<> failed) {
    // While a placement is waiting, a new request is dropped and neither of its actions is called.
    if (adWaitingFor == AdPlacement::INVALID) WatchRV(placement, std::move(reward), std::move(failed));
}

bool Advertising::WatchRV(AdPlacement placement, Action<> reward, Action<> failed) {
    // A request refused here calls neither action; the caller sees only the false.
    if (delayInteractionRV > 0) return false;
    delayInteractionRV = kSecondsBetweenRequests;

    const auto onResult = [this, placement, reward = std::move(reward), failed = std::move(failed)](bool watched) {
        // Set whether or not the video was watched to its end, so the next ShouldInterstitial says
        // no in both cases.
        if (placement == AdPlacement::ExtraCard || placement == AdPlacement::FreeLootbox) SkipNextIntersitial = true;
        IncentivizedReward(watched, reward, failed, placement);
    };
    // Only the placement outlives a failed fetch. The retry gets its reward from RewardFor and has
    // no failed action, so an unwatched retry just hides the wait screen.
    const auto onFailure = [this, placement](bool /*duringFetch*/) { IncentivizedFailed(placement); };
    return BaseGameController::adController().ShowIncentivized(placement, {this, onResult}, {this, onFailure});
}

void Advertising::IncentivizedReward(bool success, const Action<>& reward, const Action<>& failed,
                                     AdPlacement placement) {
    // A caller's failed action replaces the hiding, so it has to close the wait screen itself if
    // that is wanted.
    if (!success) return failed ? failed() : HideWaitForAdScreen(true);

    if (placement != AdPlacement::kickstart) hub.adRewards->OnReward(placement);
    reward();
    BaseGameController::adController().AddRVDelay();
    // The reward has already run and decided about the pause; passing false leaves that decision
    // alone.
    HideWaitForAdScreen(false);
    succeededToGetAd = true;
}

void Advertising::IncentivizedFailed(AdPlacement placement) {
    adWaitingFor = placement;
    hub.UnpauseGame();
}

// Asks again for a video that could not be fetched, as soon as there is one.
void Advertising::UpdateWaitForAd() {
    const IAdController& ads = BaseGameController::adController();
    if (!ads.IsWaitingForAd() || ads.FailedWaitingForAd() || succeededToGetAd || !ads.IsIncentivizedAvailable()) return;
    // Goes straight to WatchRV, because HandleAdRewardType refuses while adWaitingFor is set. With
    // INVALID, RewardFor gives an empty action and nothing is asked.
    if (Action<> reward = RewardFor(adWaitingFor)) WatchRV(adWaitingFor, std::move(reward));
}

Action<> Advertising::RewardFor(AdPlacement placement) {
    switch (placement) {
        case AdPlacement::doublemoney: return {this, &Advertising::RewardMoneyBonus};
        case AdPlacement::MoneyExtend: return {this, &Advertising::RewardExtendMoneyBonus};
        case AdPlacement::towerspeed: return {this, &Advertising::RewardTowerSpeedBonus};
        case AdPlacement::TowerSpeedExtend: return {this, &Advertising::RewardExtendTowerSpeedBonus};
        case AdPlacement::offline: return {hub.economy, &Economy::RewardOfflineEarningsDouble};
        case AdPlacement::RetryBoss: return {this, &Advertising::RewardRetryBossWave};
        case AdPlacement::kickstart: return {this, &Advertising::RewardKickstart};
        case AdPlacement::ExtraCard: return {this, &Advertising::RewardExtraLootboxCard};
        case AdPlacement::FreeLootbox: return {this, &Advertising::RewardLootboxRV};
        default: return {};
    }
}

bool Advertising::IsWaitingForAd() const {
    return IsWaitingForRequestedAd() || BaseGameController::adController().IsWaitingForAd();
}

void Advertising::HideWaitForAdScreen(bool unpause) {
    adWaitingFor = AdPlacement::INVALID;
    if (unpause) hub.UnpauseGame();
    // A failure stays up for long enough to be read, and then hides itself.
    if (!BaseGameController::adController().FailedWaitingForAd()) BaseGameController::adController().StopWaitingForAd();
}

void Advertising::FinishWatchingAd() {
    hub.uiController->bonusUI().FinishWatchingAd();
}

bool Advertising::ShowInterstitial(AdPlacement placement) {
    // Remembered before the ad opens, because OnAdReturn gets no placement and logs this one.
    lastFSShown = placement;
    return BaseGameController::adController().ShowInterstitial(placement);
}

bool Advertising::ShouldInterstitial() {
    // Asking uses up the flag: after one video the first call returns false and the next returns
    // true. Call it once per decision.
    if (!std::exchange(SkipNextIntersitial, false)) return true;
    Log::Error("Skip Interstitial for Video Before");
    return false;
}

void Advertising::DidInterstitial() {
    BaseGameController::adController().onInterstitialShown.Invoke();
}

void Advertising::OnAdReturn() {
    HideWaitForAdScreen(true);
    Analytics::LogFS(lastFSShown);
    BaseGameController::adController().AddFSDelay();
    DidInterstitial();
}

}  // namespace game
