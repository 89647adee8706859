#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/cards/details/CardStatistic.h"

namespace game {

// One bar of the upgrade screen. It flies in, waits to be told, and counts its statistic up from the old number to
// the new. A statistic that did not grow sits the upgrade out.
class UpgradeStatistic : public GameBehaviour {
public:
    // For a card that has just gained its level.
    void Prepare(const TowerCardState& card);
    void ShowBar();
    void Upgrade();
    void HideBar();

    bool IsUsed() const { return isUsed; }
    bool IsReady() const { return currentState >= UpgradeState::Ready; }
    bool IsDone() const { return currentState == UpgradeState::Done; }
    void SetSpeed(float speed);

    HUB_PARTS(cardController, audio);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, type, animator);
        FIELDS(d, readyDelay, upgradeDelay, upgradeSpeedNormal, upgradeSpeedTiny, onSetCurrentAmount, onSetAddedAmount,
               onAddedValueNonZero);
        FIELDS(d, onPrepare, onShow, onReady, onUpgrade, onDone, onHide);
        OPERATIONS(d, PlayShowSound, PlayUpgradeSound);
    }

protected:
    void OnInitialize() override {}

private:
    enum class UpgradeState { None, Prepared, Show, Ready, Upgrade, Done };

    float Speed() const;
    Task Delay(float seconds);
    Task BecomeReady();
    Task CountUp();
    void SetDone();
    void PlayShowSound();
    void PlayUpgradeSound();

    StatisticType type = StatisticType::Damage;
    Ref<Animator> animator;
    float readyDelay = 0;
    float upgradeDelay = 0;
    // Shares of the gain per second; the second is for a gain below ten.
    float upgradeSpeedNormal = 1.5f;
    float upgradeSpeedTiny = 4;
    Event<int> onSetCurrentAmount;
    Event<int> onSetAddedAmount;
    Event<bool> onAddedValueNonZero;
    Event<> onPrepare;
    Event<> onShow;
    Event<> onReady;
    Event<> onUpgrade;
    Event<> onDone;
    Event<> onHide;

    UpgradeState currentState = UpgradeState::None;
    bool isUsed = false;
    int currentValue = 0;
    int addedValue = 0;
};

}  // namespace game
