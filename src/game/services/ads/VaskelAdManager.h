#pragma once

#include "game/Prelude.h"
#include "platform/Ads.h"

namespace game {

enum class VaskelABTestStatus { COMMON, INTER_A, INTER_B, REWARD_A, REWARD_B, REWARD_C };

// The publisher's names for the moments that it attributes installs by.
struct AttributionTokens {
    static constexpr void Describe(auto& d) {
        REQUIRED_FIELDS(d, secondLaunchDay, interstitialShown, videoShown, adRecovery);
    }

    std::string secondLaunchDay;
    std::string interstitialShown;
    std::string videoShown;
    std::string adRecovery;
};

// The bridge to the publisher's advertising. It counts launch days and shown ads, sends the events
// that the publisher wants around each ad, and asks for the next one to be loaded.
class VaskelAdManager : public Tracked {
public:
    using VideoCallback = Action<platform::VaskelVideoStatus>;
    using InterstitialCallback = Action<platform::VaskelIntersitialStatus>;

    static constexpr VaskelABTestStatus aBTestStatus = VaskelABTestStatus::REWARD_C;

    static VaskelAdManager& Instance() { return AppLocal<VaskelAdManager>(); }

    // Only the first call of a run has an effect.
    void Init();

    void ShowInterstitial(InterstitialCallback callback);
    // `click2` marks a video that extends what an earlier one started.
    void ShowVideo(VideoCallback callback, const std::string& videoPlacement, bool click2);
    void ShowPlayable(const VideoCallback& callback, const std::string& videoPlacement, bool click2);
    bool IsReadyPlayable() const { return false; }

    AttributionTokens tokens;

private:
    static constexpr int RETRY_TIMES_COUNT = 0;

    void OnInterstitialStatus(platform::VaskelIntersitialStatus status);
    void OnVideoStatus(platform::VaskelVideoStatus status, const std::string& videoPlacement);
    void LoadInterstitial();
    void ReloadInterstitial(bool loaded);
    void LoadVideo();
    void ReloadVideo(bool loaded);

    bool initialized = false;
    int intersRetryTimes = RETRY_TIMES_COUNT;
    int videoRetryTimes = RETRY_TIMES_COUNT;
};

}  // namespace game
