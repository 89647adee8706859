/*
 * Passes interstitial and video requests to the platform's ads and wraps each caller's callback,
 * so that the bookkeeping here runs before the caller hears of a status. A shown ad pauses the
 * audio, raises stored counters and sends events; a closed one resets the audio and asks for the
 * next load. The counters live in Preferences, and some of them trigger attribution events when
 * they reach a given value.
 */
#include "game/services/ads/VaskelAdManager.h"

#include "engine/storage/Preferences.h"
#include "game/economy/PublisherEvent.h"
#include "game/ui/AudioAdaper.h"
#include "platform/Services.h"

namespace game {

using platform::VaskelIntersitialStatus;
using platform::VaskelVideoStatus;

namespace {

constexpr int kAttributionDestination = 8;
constexpr int kDefaultRecoveryThreshold = 7;
constexpr std::string_view SAVE_LaunchDayCount = "LAUNCH_DAY_COUNT";
constexpr std::string_view SAVE_VideoDayCount = "VIDEO_DAY_COUNT";
constexpr std::string_view SAVE_DayIapIndex = "DAY_IAP_INDEX";
constexpr std::string_view SAVE_VideoShowCount = "Vaskel_VideoShowCount";
constexpr std::string_view SAVE_InterstitialShowCount = "Vaskel_IntersitialShowCount";

// Sends one moment twice: as a named event to the attribution destination, and as the token
// configured for it. The member pointer picks that token out of the manager's `tokens`.
void Attribute(std::string_view event, std::string AttributionTokens::*token) {
    platform::VaskelAnalyticsManager& analytics = platform::Get().publisherAnalytics;
    analytics.LogEvent(kAttributionDestination, event);
    analytics.LogTokenEvent(VaskelAdManager::Instance().tokens.*token);
}

Preferences& Stored() {
    return Engine::Current().GetPreferences();
}

// Relies on GetInt giving 0 for a key that has not been stored yet, so the first call stores 1.
void CountUp(std::string_view key) {
    Stored().SetInt(key, Stored().GetInt(key) + 1);
}

void CountLaunchDay() {
    const int today = platform::Get().device.LocalNow().DayOfYear();
    // The bare key holds the total of launch days. With a day number appended it becomes that
    // day's flag, such as LAUNCH_DAY_COUNT42.
    const auto dayKey = [](int day) { return fmt::format("{}{}", SAVE_LaunchDayCount, day); };
    // A day already flagged changes nothing, so a second launch on the same day keeps the per-day
    // counters below as they are.
    if (Stored().GetInt(dayKey(today)) != 0) return;

    Stored().SetInt(dayKey(today), 1);
    Stored().SetInt(SAVE_VideoDayCount, 0);
    Stored().SetInt(SAVE_DayIapIndex, 0);
    // Tested before CountUp, so a total of 1 means that this is the second launch day. After a
    // first launch on day 41, one on day 42 sends the event. One on day 43 does not, and raises
    // the total to 2, after which the test no longer holds.
    if (Stored().GetInt(SAVE_LaunchDayCount) == 1 && Stored().GetInt(dayKey(today - 1)) == 1)
        Attribute("event_6", &AttributionTokens::secondLaunchDay);
    CountUp(SAVE_LaunchDayCount);
}

void IncreateVideoAndIntersitialShowCount(bool video) {
    CountUp(video ? SAVE_VideoShowCount : SAVE_InterstitialShowCount);
    const int threshold =
        platform::Get().publisherAnalytics.GetRemoteParameter("Advrecovery", kDefaultRecoveryThreshold);
    // Each shown ad raises the sum by one, so with a steady threshold equality holds just for the
    // ad that reaches it. With 7, that is the third interstitial after four videos; the eighth ad
    // sends nothing.
    if (Stored().GetInt(SAVE_VideoShowCount) + Stored().GetInt(SAVE_InterstitialShowCount) == threshold)
        Attribute("event_7", &AttributionTokens::adRecovery);
}

}  // namespace

void VaskelAdManager::Init() {
    if (std::exchange(initialized, true)) return;
    CountLaunchDay();
    // Writes the day's flags and counters out before the ads start up.
    Stored().Flush();
    platform::Get().ads.Initialize();
    platform::Get().publisherAnalytics.LogCategorisedEvent("lifetime", "startApp", "", "");
}

void VaskelAdManager::ShowInterstitial(InterstitialCallback callback) {
    platform::Get().ads.ShowInterstitial(
        InterstitialCallback(this, [this, callback = std::move(callback)](VaskelIntersitialStatus status) {
            OnInterstitialStatus(status);
            callback(status);
        }));
}

void VaskelAdManager::OnInterstitialStatus(VaskelIntersitialStatus status) {
    // Every status but SHOW counts as the end of the ad, so the audio is restored and a load
    // requested whatever the outcome was.
    if (status != VaskelIntersitialStatus::SHOW) {
        AudioAdaper::Reset();
        return LoadInterstitial();
    }
    AudioAdaper::Pause();
    Attribute("event_4", &AttributionTokens::interstitialShown);
    IncreateVideoAndIntersitialShowCount(false);
    LogPublisherEvent("inter_show_success");
}

void VaskelAdManager::ShowVideo(VideoCallback callback, const std::string& videoPlacement, bool click2) {
    const std::string click = click2 ? "_click2" : "_click";
    LogPublisherEvent(videoPlacement + click);
    platform::Get().publisherAnalytics.LogCategorisedEvent("ad", "rewardvideo" + click, videoPlacement, "");
    // The lambda keeps its own copy of the placement, because a status can arrive after the
    // caller's string is gone.
    platform::Get().ads.ShowVideo(
        VideoCallback(this, [this, videoPlacement, callback = std::move(callback)](VaskelVideoStatus status) {
            OnVideoStatus(status, videoPlacement);
            callback(status);
        }));
}

void VaskelAdManager::OnVideoStatus(VaskelVideoStatus status, const std::string& videoPlacement) {
    // Shared by three outcomes and told apart by the second argument: for a placement "x", a
    // failed video logs x_video_show with "fail", a cancelled one with "break".
    const std::string showEvent = videoPlacement + "_video_show";
    switch (status) {
        case VaskelVideoStatus::SUCCESS: return LogPublisherEvent(videoPlacement + "_video_reward");
        case VaskelVideoStatus::FAIL: return LogPublisherEvent(showEvent, "fail");
        case VaskelVideoStatus::CANCEL: return LogPublisherEvent(showEvent, "break");
        case VaskelVideoStatus::SHOW:
            AudioAdaper::Pause();
            Attribute("event_5", &AttributionTokens::videoShown);
            // The per-day count, which CountLaunchDay sets back to 0. The next call raises the
            // lasting count.
            CountUp(SAVE_VideoDayCount);
            IncreateVideoAndIntersitialShowCount(true);
            return LogPublisherEvent(showEvent, "success");
        case VaskelVideoStatus::CLOSE: AudioAdaper::Reset(); return LoadVideo();
        case VaskelVideoStatus::CLICK: return;
    }
}

// The publisher supplies no playables, so asking for one always fails.
void VaskelAdManager::ShowPlayable(const VideoCallback& callback, const std::string& videoPlacement, bool click2) {
    LogPublisherEvent(videoPlacement + (click2 ? "_playable_click2" : "_playable_click"));
    callback(VaskelVideoStatus::FAIL);
    platform::Get().ads.ClearVideoLoadCompletion();
}

void VaskelAdManager::LoadInterstitial() {
    platform::Get().ads.SetInterstitialLoadCompletion(Action<bool>(this, &VaskelAdManager::ReloadInterstitial));
}

// Takes the result of a load and spends one retry on a failure. The counter starts at
// RETRY_TIMES_COUNT, which is 0, so as configured a failed load is not repeated; with 2, up to two
// more would follow.
void VaskelAdManager::ReloadInterstitial(bool loaded) {
    if (loaded) intersRetryTimes = 0;
    if (intersRetryTimes <= 0) return;
    --intersRetryTimes;
    LoadInterstitial();
}

void VaskelAdManager::LoadVideo() {
    // Offline, nothing is requested and so no completion is registered: the next attempt needs a
    // new call.
    if (platform::Get().device.IsNetworkReachable())
        platform::Get().ads.LoadVideo(Action<bool>(this, &VaskelAdManager::ReloadVideo));
}

void VaskelAdManager::ReloadVideo(bool loaded) {
    if (loaded) videoRetryTimes = 0;
    // The network is checked before the decrement, so being offline does not use up a retry.
    if (videoRetryTimes <= 0 || !platform::Get().device.IsNetworkReachable()) return;
    --videoRetryTimes;
    LoadVideo();
}

}  // namespace game
