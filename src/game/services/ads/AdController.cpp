/*
 * Starts interstitial and rewarded ads, then follows the statuses the manager sends back. An
 * interstitial needs only its open flag and clean-up, while a rewarded ad also holds the caller's
 * callback until a status settles the result. Both paths restore the audio when the ad is over.
 */
#include "game/services/ads/AdController.h"

#include "game/base/BaseGameController.h"
#include "game/services/ads/Advertising.h"
#include "game/services/ads/VaskelAdManager.h"
#include "platform/Services.h"

namespace game {

REGISTER(AdController);

using platform::VaskelIntersitialStatus;
using platform::VaskelVideoStatus;

namespace {

void Report(std::string_view result, AdPlacement placement) {
    platform::Get().publisherAnalytics.LogCategorisedEvent("ad", result, EnumName(placement), "");
}

// The publisher knows an extension as a second click on the boost's own placement.
AdPlacement PublisherPlacement(AdPlacement placement) {
    if (placement == AdPlacement::MoneyExtend) return AdPlacement::doublemoney;
    if (placement == AdPlacement::TowerSpeedExtend) return AdPlacement::towerspeed;
    return placement;
}

}  // namespace

bool AdController::ShowInterstitial(AdPlacement placement) {
    if (!controllers || !controllers->ads->ShouldInterstitial() || !IsInterstitialAvailable()) return false;
    // Set before the manager is called, so that a status arriving during the call can clear it and
    // not be overwritten.
    isInterstitialOpen = true;
    VaskelAdManager::Instance().ShowInterstitial(
        {this, [this, placement](VaskelIntersitialStatus status) { OnInterstitialStatus(status, placement); }});
    return true;
}

void AdController::OnInterstitialStatus(VaskelIntersitialStatus status, AdPlacement placement) {
    // SHOW only reports, as the ad is still open. Any other status ends it, and a failure
    // therefore gets the same clean-up as a normal close.
    if (status == VaskelIntersitialStatus::SHOW) return Report("inter_show_success", placement);
    InterstitialAdClosedEvent();
    if (status == VaskelIntersitialStatus::FAIL) Report("inter_show_fail", placement);
}

void AdController::InterstitialAdClosedEvent() {
    isInterstitialOpen = false;
    AudioFinished();
    if (controllers) controllers->ads->OnAdReturn();
    PreloadAds(Preload::Interstitial);
}

bool AdController::ShowIncentivized(AdPlacement placement, Action<bool> callback, Action<bool> failback) {
    // On refusal neither callback is stored or called, so the caller has to act on the false
    // result.
    if (!IsIncentivizedAvailable() || !controllers || controllers->run.IsPaused()) return false;
    incentivizedCallback = std::move(callback);
    incentivizedCallbackFailure = std::move(failback);

    const AdPlacement shown = PublisherPlacement(placement);
    const std::string name(EnumName(shown));
    // MoneyExtend is shown as doublemoney, so the two differ and this is true; a plain doublemoney
    // request stays the same and gives false.
    const bool isSecondClick = shown != placement;
    VaskelAdManager& manager = VaskelAdManager::Instance();
    // A playable needs both the test group and a ready ad; otherwise a video is shown. Its
    // statuses go straight to OnRewardedStatus, without the reports made for videos.
    if (VaskelAdManager::aBTestStatus == VaskelABTestStatus::REWARD_B && manager.IsReadyPlayable())
        manager.ShowPlayable({this, &AdController::OnRewardedStatus}, name, isSecondClick);
    else
        manager.ShowVideo({this, [this, shown](VaskelVideoStatus status) { OnVideoStatus(status, shown); }}, name,
                          isSecondClick);
    return true;
}

void AdController::OnVideoStatus(VaskelVideoStatus status, AdPlacement placement) {
    OnRewardedStatus(status);
    if (status == VaskelVideoStatus::SUCCESS) Report("rewardvideo_show_success", placement);
    if (status == VaskelVideoStatus::CANCEL) Report("rewardvideo_show_break", placement);
}

void AdController::OnRewardedStatus(VaskelVideoStatus status) {
    using enum VaskelVideoStatus;
    // The result and the end of the ad are separate steps. SUCCESS followed by CLOSE answers true
    // first and unpauses second, while FAIL does both at once with false.
    if (status == SUCCESS || status == CANCEL || status == FAIL) Answer(status == SUCCESS);
    if (status != FAIL && status != CLOSE) return;
    if (controllers) controllers->run.UnpauseGame();
    AudioFinished();
}

// A request is answered once, whatever the ad network goes on to report.
void AdController::Answer(bool watched) {
    // The member is emptied before the call, so a callback that requests another ad does not have
    // its new callback wiped afterwards.
    const Action<bool> callback = std::exchange(incentivizedCallback, nullptr);
    Log::Guarded([&] { callback(watched); });
}

}  // namespace game
