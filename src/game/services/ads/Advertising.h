#pragma once

#include "game/Prelude.h"
#include "game/base/identity/AdPlacement.h"
#include "game/base/identity/KickstartType.h"
#include "game/base/interfaces/IAdTracker.h"

namespace game {

class BaseGameController;
class IAdvertisingHost;
class TowerBonusOverview;

// The battle's videos and interstitials, and what they pay: boosts, bags, the kick-start, the boss retry and
// chest extras. The boost timers count down here. The hub owns it.
class Advertising : public Tracked, public IAdTracker {
public:
    Advertising(BaseGameController& hub, IAdvertisingHost& host) : hub(hub), host(host) {}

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

    bool CanPushKickstartRV() const { return Time::Now() > cooldownKickstart; }
    void AcceptKickstart(KickstartType reward2);
    void RewardKickStartByUseDiamond(KickstartType reward2);
    void DeclineKickstart();

    void AcceptMoneyBag();
    void AcceptRouletteBag();
    void AcceptMediumCurrencyBag();
    void RewardMoneyBagByUseDiamond();
    void RewardRouletteBagByUseDiamond();
    void RewardMediumCurrencyBagByUseDiamond();

    bool IsBonusMoneyActive() const { return timerBonusMoney > 0; }
    bool IsBonusTowerSpeedActive() const { return timerBonusTowerSpeed > 0; }
    bool IsBonusEnemyHealthActive() const { return timerBonusEnemyHealth > 0; }
    bool IsBonusMoneyMaxed() const { return timerBonusMoney > timerLimitBonusMoney; }
    bool IsBonusTowerSpeedMaxed() const { return timerBonusTowerSpeed > timerLimitBonusTowerSpeed; }
    void AcceptMoneyBonus();
    void AcceptTowerSpeedBonus();
    void RewardMoneyBonusBySpendDiamond();
    void RewardTowerSpeedBonusByUseDiamond();
    void GrantFTUETowerSpeedBonus(TowerBonusOverview& page);

    // A tower-speed boost started or extended by a video or by gems; the lesson's free one, after it started.
    Event<> onTowerSpeedBoostPaid;
    Event<TowerBonusOverview*> onFreeTowerSpeedBoost;
    void UpdateRV();
    // The frame's step of the timers: the buttons, the wait between requests and the boosts' countdown.
    void Update(float seconds);
    void LoadBonusTimers();
    // Takes the time since the game last ran off the timers.
    void RecalculateBonusTimers();
    void RecalculateMoneyBonusTimer();
    void RecalculateTowerBonusTimer();
    // What the boost screens offer as the next video's time.
    float NextMoneyBonusLength() const;
    float NextTowerBonusLength() const;

    // Seconds left.
    float timerBonusMoney = 0;
    float timerBonusTowerSpeed = 0;
    float timerBonusEnemyHealth = 0;
    float timerLimitBonusMoney = 0;
    float timerLimitBonusTowerSpeed = 0;
    int countExtensionBonusMoney = 0;
    int countExtensionBonusTowerSpeed = 0;
    bool didShowBonusMoney = false;
    bool didShowBonusTowerSpeed = false;
    float delayInteractionRV = 0;
    bool SkipNextIntersitial = false;

private:
    bool WatchRV(AdPlacement placement, Action<> reward, Action<> failed = {});
    void IncentivizedReward(bool success, const Action<>& reward, const Action<>& failed, AdPlacement placement);
    void IncentivizedFailed(AdPlacement placement);
    Action<> RewardFor(AdPlacement placement);
    void ContinueGame();

    void RewardLootboxRV();
    void RewardExtraLootboxCard();
    void RewardRetryBossWave();
    void AcceptBag(AdPlacement placement, Action<> pay);

    void RewardKickstart();
    void GrantKickstart();
    void FinishKickstart();
    void StartKickstartCooldown();
    void HandleReward(KickstartType reward);
    void RewardKickstartTowerBoost();
    void DelayKickstartMoney();
    void DelayKickstartTowers();

    void RewardMoneyBonus();
    void RewardExtendMoneyBonus();
    void StartMoneyBoost();
    void ExtendMoneyBoost();
    void UpdateBonusMoneyTimer(bool canShowBonus);
    void ResetMoneyBonusButton(bool canShowBonus);

    void RewardTowerSpeedBonus();
    void RewardExtendTowerSpeedBonus();
    void StartTowerSpeedBoost(float seconds);
    void CalculateToweSpeedBonus();
    void CalculateToweSpeedBonusExtension();
    void UpdateTowerBonusSpeedTimer(bool canShowBonus);
    void ResetTowerSpeedBonusButton(bool canShowBonus);

    BaseGameController& hub;
    IAdvertisingHost& host;
    AdPlacement adWaitingFor = AdPlacement::INVALID;
    AdPlacement lastFSShown = AdPlacement::INVALID;
    bool succeededToGetAd = false;
    Action<> OnLootboxExtraRVSuccessCallback;
    KickstartType kickstartReward2 = KickstartType::NONE;
    // The engine time before which no kick-start is offered.
    double cooldownKickstart = 0;
    // The extension has been offered to the player.
    bool shownExtendBonusMoney = false;
    bool shownExtendBonusTowerSpeed = false;
};

}  // namespace game
