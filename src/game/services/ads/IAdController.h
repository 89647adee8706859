#pragma once

#include "game/Prelude.h"
#include "game/base/identity/AdPlacement.h"
#include "game/services/ads/WaitForAd.h"

namespace game {

// The one object through which the game shows ads. This base keeps what is the same for every ad
// network: the waiting overlay, the callbacks of the open video request and the interstitial timer.
class IAdController : public GameBehaviour {
public:
    enum class Preload { Video = 2, Incentivized = 4, Interstitial = 8, OfferWall = 16, Banners = 32, all = 62 };

    void OnInitialize() override;
    void OnSceneExit();

    virtual void SetGDPRStatus(bool /*status*/) {}
    virtual void PreloadAds(Preload /*selection*/) {}
    virtual void HideBanners() {}
    virtual void ShowBanners() {}
    virtual bool IsVideoAvailable() const { return false; }
    virtual bool ShowVideo() { return false; }
    virtual bool IsOfferWallAvailable() const { return false; }
    virtual bool ShowOfferWall() { return false; }

    virtual bool IsInterstitialAvailable() const = 0;
    virtual bool IsInterstitialOpen() const = 0;
    virtual bool ShowInterstitial(AdPlacement placement) = 0;
    void DelayedInterstitial();

    virtual bool IsIncentivizedAvailable() const = 0;
    // `callback` hears whether the video was watched to its end. A refused request calls nothing.
    virtual bool ShowIncentivized(AdPlacement placement, Action<bool> callback, Action<bool> failback) = 0;

    void StartWaitingForAd(Action<> failBack);
    void StopWaitingForAd();
    bool IsWaitingForAd() const { return waitForAd && waitForAd->IsVisible(); }
    bool FailedWaitingForAd() const { return !waitForAd || waitForAd->Failed(); }

    void HandleSmartTimerLoad();
    void HandleGameTime(float deltaTime);
    void AddFSDelay();
    void AddRVDelay();

    HUB_PARTS(ads, audio, save, gameSettings);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        FIELDS(d, waitForAd, onInterstitialShown);
    }

    Event<> onInterstitialShown;

protected:
    void AudioFinished();

    Action<bool> incentivizedCallback;
    Action<bool> incentivizedCallbackFailure;

private:
    void SetSmartTimer(float seconds);
    void ShowDelayedInterstitial();

    Ref<WaitForAd> waitForAd;
    float smartInterstitialTimer = std::numeric_limits<float>::lowest();
};

}  // namespace game
