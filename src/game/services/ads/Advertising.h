#pragma once

#include "game/Prelude.h"
#include "game/base/HubReach.h"
#include "game/base/identity/AdPlacement.h"
#include "game/base/interfaces/IAdTracker.h"
#include "game/services/ads/Boosts.h"
#include "game/services/ads/kickstart/Kickstart.h"

namespace game {

class IAdvertisingHost;

// The battle's videos and interstitials, and what they pay: bags, the boss retry and chest extras here, the
// boosts and the kick-start in the two parts it owns. The hub owns it.
class Advertising : public Tracked, public IAdTracker {
    using HubOwner = Advertising;

public:
    Advertising(BaseGameController& hub, IAdvertisingHost& host)
        : boosts(hub, host, *this), kickstart(hub, *this, boosts), hub(&hub), host(host) {}

    // Asks for a video. A second request within a second is dropped.
    void HandleAdRewardType(AdPlacement placement, Action<> reward, Action<> failed = {});
    void UpdateWaitForAd();
    void HideWaitForAdScreen(bool unpause);
    bool IsWaitingForAd() const;
    // The part of the above that is this object's own: a video it asked for and has not heard back about.
    bool IsWaitingForRequestedAd() const { return adWaitingFor != AdPlacement::INVALID; }
    // Whether a video button should be shown in its working look.
    bool CanOfferVideo() const;
    // The bonus screen's waiting look ends.
    void FinishWatchingAd();

    bool ShowInterstitial(AdPlacement placement);
    bool ShouldInterstitial() override;
    void DidInterstitial() override;
    // An interstitial has ended.
    void OnAdReturn();

    void AcceptLootboxRV();
    void ReceiveExtraLootboxCard(Action<> onSuccess);

    void PushRetryBossBonus(const std::string& bossHealth);
    void AcceptRetryBossWave();
    void RewardRetryBossWaveByUseDiamond();
    void DeclineRetryBossWave();

    void AcceptMoneyBag();
    void AcceptRouletteBag();
    void AcceptMediumCurrencyBag();
    void RewardMoneyBagByUseDiamond();
    void RewardRouletteBagByUseDiamond();
    void RewardMediumCurrencyBagByUseDiamond();

    // The frame's step: the boosts, and the wait between requests.
    void Update(float seconds);
    // What a video for the placement pays; empty for a placement that pays nothing of its own.
    Action<> RewardFor(AdPlacement placement);

    Boosts boosts;
    Kickstart kickstart;
    float delayInteractionRV = 0;
    bool SkipNextIntersitial = false;

private:
    bool WatchRV(AdPlacement placement, Action<> reward, Action<> failed = {});
    void IncentivizedReward(bool success, const Action<>& reward, const Action<>& failed, AdPlacement placement);
    void IncentivizedFailed(AdPlacement placement);

    void RewardLootboxRV();
    void RewardExtraLootboxCard();
    void RewardRetryBossWave();
    void AcceptBag(AdPlacement placement, Action<> pay);

    // What it uses of the hub that owns it.
    HUB_PARTS(adRewards, adService, economy, gameSettings, infoBox, levelManager, network, premium, uiController, run);

private:
    template <class Parts, class Owner>
    friend class HubReach;
    // The hub, reached only through the parts above.
    Ref<BaseGameController> hub;
    static constexpr Ref<BaseGameController> Advertising::*HubOf = &Advertising::hub;
    IAdvertisingHost& host;
    AdPlacement adWaitingFor = AdPlacement::INVALID;
    AdPlacement lastFSShown = AdPlacement::INVALID;
    bool succeededToGetAd = false;
    Action<> OnLootboxExtraRVSuccessCallback;
};

}  // namespace game
