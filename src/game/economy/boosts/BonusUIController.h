#pragma once

#include "game/Prelude.h"
#include "game/base/values/TimeFormatter.h"
#include "game/base/values/TimerText.h"
#include "game/economy/boosts/BonusButtonScript.h"

namespace game {

class BonusOverviewScript;
class LazyPopup;
class UIResourced;
enum class LazyScreens;

// Owns the boost buttons of the bottom bar and opens the two boost screens. The hub reports every
// change of a boost here, and it is passed on as an event and to that boost's screen, if it is open.
class BonusUIController : public GameBehaviour {
public:
    void OnInitialize() override;
    void UpdateBoostIndicators();
    void HandleLoad();
    void FinishWatchingAd() { onFinishedWatchingAd.Invoke(); }

    void UseMoneyBonus();
    void StartMoneyBonus(float seconds);
    void StartMoneyBonusOnLoad(float seconds);
    void ExtendMoneyBonus(float addedSeconds);
    void OfferMoneyBonusExtend(float seconds);
    void EndMoneyBonus() { onEndMoneyBonus.Invoke(); }
    void UpdateMoneyBonusTimer(float seconds);
    void UpdateMoneyBonusTimerFill(float seconds);
    void UpdateMoneyBonusCombo(int extensions);
    void UpdateMoneyBonusBattery(int stage);
    void UpdateMoneyBonusAmount(float seconds);
    void ShowMoneyBonusWarning(bool show) { onShowMoneyBonusWarning.Invoke(show); }
    void ShowMoneyBonusTimeFill(float seconds);
    void VisualizeMoneyBonus();
    void VisualizeAddedMoneyBonus() { VisualizeMoneyBonus(); }
    void RecalculateMoneyBonus(int extensions);
    // The frame's look of a boost that is off: what UpdateMoneyBonusCombo(0), UpdateMoneyBonusBattery(0),
    // UpdateMoneyBonusAmount(nextSeconds), ShowMoneyBonusTimeFill(fillSeconds) and
    // UpdateMoneyBonusTimerFill(timerSeconds) show in turn, with the screen looked up once.
    void ShowMoneyBonusOff(float nextSeconds, float fillSeconds, float timerSeconds);

    void UseTowerSpeedBonus();
    void StartTowerSpeedBonus(float seconds);
    void StartTowerSpeedBonusOnLoad(float seconds);
    void ExtendTowerSpeedBonus(float addedSeconds);
    void OfferTowerSpeedBonusExtend(float seconds);
    void EndTowerSpeedBonus() { onEndTowerSpeedBonus.Invoke(); }
    void UpdateTowerSpeedBonusTimer(float seconds);
    void UpdateTowerSpeedBonusTimerFill(float seconds);
    void UpdateTowerSpeedBonusCombo(int extensions);
    void UpdateTowerSpeedBonusBattery(int stage);
    void UpdateTowerSpeedBonusAmount(float seconds);
    void ShowTowerSpeedBonusWarning(bool show) { onShowTowerSpeedBonusWarning.Invoke(show); }
    void ShowTowerSpeedBonusTimeFill(float seconds);
    void VisualizeTowerSpeedBonus();
    void VisualizeAddedTowerSpeedBonus() { VisualizeTowerSpeedBonus(); }
    void RecalculateTowerBonus();
    // As ShowMoneyBonusOff, for the tower speed boost.
    void ShowTowerSpeedBonusOff(float nextSeconds, float fillSeconds, float timerSeconds);

    HUB_PARTS(achievements, ads, infoBox, stageActive, gameSettings, tutorial);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, moneyBoostIndicator, bonusMoney, bonusMoneyInactive, bonusMoneyExtend);
        REQUIRED_FIELDS(d, towerBoostIndicator, bonusTowerSpeed, bonusTowerSpeedInactive, bonusTowerSpeedExtend);
        FIELDS(d, onStartMoneyBonus, onStartMoneyBonusOnLoad, onExtendMoneyBonus, onChangeMoneyBonusTimer,
               onOfferExtendMoneyBonus, onChangeMoneyCombo, onChangeMoneyBattery, onEndMoneyBonus,
               onShowMoneyBonusWarning, onShowMoneyTimeFill);
        FIELDS(d, onStartTowerSpeedBonus, onStartTowerSpeedBonusOnLoad, onExtendTowerSpeedBonus,
               onChangeTowerSpeedBonusTimer, onOfferExtendTowerSpeedBonus, onChangeTowerSpeedCombo,
               onChangeTowerSpeedBattery, onEndTowerSpeedBonus, onShowTowerSpeedBonusWarning, onShowTowerSpeedTimeFill);
        FIELDS(d, onFinishedWatchingAd, hyperModeMoney);
        OPERATIONS(d, UseMoneyBonus, VisualizeMoneyBonus, VisualizeAddedMoneyBonus);
        OPERATIONS(d, UseTowerSpeedBonus, VisualizeTowerSpeedBonus, VisualizeAddedTowerSpeedBonus);
    }

    // The buttons as they look while their boost is off.
    Ref<BonusButtonScript> bonusMoney;
    Ref<BonusButtonScript> bonusTowerSpeed;
    // Shown while the money boost runs.
    Ref<Object> hyperModeMoney;

private:
    // A boost screen's loader, found once for its holder: the screens are asked after every frame.
    struct ScreenLoader {
        Ref<UIResourced> holder;
        Ref<LazyPopup> loader;
    };

    Ref<BonusOverviewScript> Screen(LazyScreens screen, ScreenLoader& found) const;
    Ref<BonusOverviewScript> MoneyScreen() const;
    Ref<BonusOverviewScript> TowerScreen() const;
    bool IsTooEarlyFor(int firstInvasion) const;
    void ShowTimer(Event<std::string>& event, TimerText& timer, BonusOverviewScript* screen, float seconds);
    struct OffLook {
        Event<int>& combo;
        Event<int>& battery;
        Event<float>& timeFill;
    };
    // The screen is asked for after the first event, where the calls one by one would first ask.
    void ShowOff(const OffLook& events, Ref<BonusOverviewScript> (BonusUIController::*screenOf)() const,
                 float nextSeconds, float fillSeconds, float timerSeconds);

    Ref<Object> moneyBoostIndicator;
    Ref<BonusButtonScript> bonusMoneyInactive;
    Ref<BonusButtonScript> bonusMoneyExtend;
    Event<std::string> onStartMoneyBonus;
    Event<std::string> onStartMoneyBonusOnLoad;
    Event<std::string> onExtendMoneyBonus;
    Event<std::string> onChangeMoneyBonusTimer;
    Event<std::string> onOfferExtendMoneyBonus;
    Event<int> onChangeMoneyCombo;
    Event<int> onChangeMoneyBattery;
    Event<> onEndMoneyBonus;
    Event<bool> onShowMoneyBonusWarning;
    Event<float> onShowMoneyTimeFill;
    bool moneyBonusScreenOpened = false;
    // The timer shows zero and has no more to say until a boost starts.
    bool moneyTimerAtZero = false;
    TimerText moneyTimerText;

    Ref<Object> towerBoostIndicator;
    Ref<BonusButtonScript> bonusTowerSpeedInactive;
    Ref<BonusButtonScript> bonusTowerSpeedExtend;
    Event<std::string> onStartTowerSpeedBonus;
    Event<std::string> onStartTowerSpeedBonusOnLoad;
    Event<std::string> onExtendTowerSpeedBonus;
    Event<std::string> onChangeTowerSpeedBonusTimer;
    Event<std::string> onOfferExtendTowerSpeedBonus;
    Event<int> onChangeTowerSpeedCombo;
    Event<int> onChangeTowerSpeedBattery;
    Event<> onEndTowerSpeedBonus;
    Event<bool> onShowTowerSpeedBonusWarning;
    Event<float> onShowTowerSpeedTimeFill;
    bool towerBonusScreenOpened = false;
    bool towerTimerAtZero = false;
    TimerText towerTimerText;

    Event<> onFinishedWatchingAd;
    mutable ScreenLoader moneyScreenLoader;
    mutable ScreenLoader towerScreenLoader;
};

}  // namespace game
