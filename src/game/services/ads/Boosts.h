#pragma once

#include "game/Prelude.h"
#include "game/base/Events.h"
#include "game/base/HubReach.h"

namespace game {

class Advertising;
class IAdvertisingHost;
class TowerBonusOverview;

// The money and tower-speed boosts that a video or gems buy: their timers, which count down while the battle
// runs and are charged the time away on return, their extensions and their buttons. Advertising owns it and
// asks for the videos.
class Boosts : public Tracked {
    using HubOwner = Boosts;

public:
    // The timers' keys in the preferences.
    static constexpr std::string_view SAVE_MoneyBoostTime = "MoneyBoostTime";
    static constexpr std::string_view SAVE_TowerSpeedBoostTime = "TowerSpeedBoostTime";
    static constexpr std::string_view SAVE_EnemyBoostTime = "EnemyBoostTime";
    static constexpr std::string_view SAVE_MoneyBoostCounter = "MoneyBoostCounter";
    static constexpr std::string_view SAVE_TowerSpeedBoostCounter = "TowerSpeedBoostCounter";

    Boosts(BaseGameController& hub, IAdvertisingHost& host, Advertising& videos)
        : hub(&hub), host(host), videos(videos) {}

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
    void UpdateRV();
    // The frame's step: the buttons and the boosts' countdown.
    void Update();
    void LoadBonusTimers();
    // Takes the time since the game last ran off the timers.
    void RecalculateBonusTimers();
    void RecalculateMoneyBonusTimer();
    void RecalculateTowerBonusTimer();
    // What the boost screens offer as the next video's time.
    float NextMoneyBonusLength() const;
    float NextTowerBonusLength() const;

    // What the videos pay.
    void RewardMoneyBonus();
    void RewardExtendMoneyBonus();
    void RewardTowerSpeedBonus();
    void RewardExtendTowerSpeedBonus();
    // Starts the tower-speed boost, or extends it while it runs, and resumes the battle.
    void CalculateToweSpeedBonus();
    void CalculateToweSpeedBonusExtension();

    // A tower-speed boost started or extended by a video or by gems; the lesson's free one, after it started.
    Event<> onTowerSpeedBoostPaid;
    Event<TowerBonusOverview*> onFreeTowerSpeedBoost;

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

private:
    void ContinueGame();
    void StartMoneyBoost();
    void ExtendMoneyBoost();
    void UpdateBonusMoneyTimer(bool canShowBonus);
    void ResetMoneyBonusButton(bool canShowBonus);
    void StartTowerSpeedBoost(float seconds);
    void UpdateTowerBonusSpeedTimer(bool canShowBonus);
    void ResetTowerSpeedBonusButton(bool canShowBonus);

    // What it uses of the hub that owns it.
    HUB_PARTS(achievements, adRewards, clock, gameSettings, infoBox, prefs, stageActive, tutorial, uiController, run);

private:
    template <class Parts, class Owner>
    friend class HubReach;
    // The hub, reached only through the parts above.
    Ref<BaseGameController> hub;
    static constexpr Ref<BaseGameController> Boosts::*HubOf = &Boosts::hub;
    IAdvertisingHost& host;
    Advertising& videos;
    // The extension has been offered to the player.
    bool shownExtendBonusMoney = false;
    bool shownExtendBonusTowerSpeed = false;
};

}  // namespace game
