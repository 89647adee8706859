#pragma once

#include "game/Prelude.h"
#include "game/services/ads/IAdController.h"
#include "platform/Ads.h"

namespace game {

// Shows ads through the publisher's ad manager. It turns their statuses into a result for the caller,
// reports it, and gets the game and the music going again afterwards.
class AdController : public IAdController {
public:
    HUB_PARTS(ads, run);
    bool IsInterstitialAvailable() const override { return true; }
    bool IsInterstitialOpen() const override { return isInterstitialOpen; }
    bool ShowInterstitial(AdPlacement placement) override;

    bool IsIncentivizedAvailable() const override { return true; }
    bool ShowIncentivized(AdPlacement placement, Action<bool> callback, Action<bool> failback) override;

private:
    void OnInterstitialStatus(platform::VaskelIntersitialStatus status, AdPlacement placement);
    void InterstitialAdClosedEvent();
    void OnVideoStatus(platform::VaskelVideoStatus status, AdPlacement placement);
    void OnRewardedStatus(platform::VaskelVideoStatus status);
    void Answer(bool watched);

    bool isInterstitialOpen = false;
};

}  // namespace game
