/*
 * Declares the shared base of the two boost screens. BonusUIController pushes timer texts,
 * seconds, battery stages and extension counts in through the setters, and some of these go
 * straight out again as events. A derived screen asks NotAllowedToAccept before it passes an
 * accept on to the ads service.
 */
#pragma once

#include "game/Prelude.h"
#include "game/base/interfaces/IUseInfoTopUI.h"
#include "game/base/ui/ICurrencyParticleTargets.h"
#include "game/base/ui/UI_InfoTop.h"
#include "game/economy/boosts/BonusButtonType.h"
#include "game/economy/boosts/BoosterSectionReward.h"

namespace game {

// The screen of one boost: its battery, its reward track and the video button that starts or extends
// it. It works nothing out itself; every value comes from the hub through BonusUIController.
class BonusOverviewScript : public ICurrencyParticleTargets {
public:
    void OnInitialize() override;
    void RequestPage() override;
    void MarkRequested() override;
    void OpenPage() override;
    void Close() override;
    void HandleUpdate() override;

    // The comparison is strict, so a timer exactly at the limit still accepts: with a limit of
    // 7200, 7200 passes and 7201 is refused.
    bool NotAllowedToAccept() const { return timerCurrent > GetLimit(); }
    bool IsAddingBoost() const { return addingBoost; }
    float GetLimit() const;

    // Takes text that the controller has already formatted. The raw seconds come separately,
    // through SetCurrentTimer.
    void SetTimer(const std::string& text);
    void SetCurrentTimer(float seconds);
    void SetBatteryFill(float seconds) { onBatteryFillChange.Invoke(seconds); }
    void SetBatteryVisual(int stage);
    void SetCombo(int extensions) { onChangeCombo.Invoke(extensions); }
    void SetNextBonusAmount(float seconds);
    void StartVisualizingBoost();
    void PlayChargedBatterySound();

    void FTUEPointToAccept();
    // Virtual so that a screen can hold the pointer back, as TowerBonusOverview does outside one
    // tutorial stage. An override hides the overload with a delay by name, unless the derived
    // class adds a using declaration.
    virtual void FTUEPointToClose();
    void FTUEPointToClose(float delay);
    void FTUEPointerHide();

    HUB_PARTS(ads, audio, gameSettings, artSettings, tutorial);

    static constexpr void Describe(auto& d) {
        ICurrencyParticleTargets::Describe(d);
        REQUIRED_FIELDS(d, sectionReward, exit, type, batteryTimer, titleParticles, buttonRV, buttonOffline,
                        bonusAmountText, timerText);
        FIELDS(d, batteryEnergy, buttonDiamond, boostVisual, ftuePointDelay, onBoostAdded);
        FIELDS(d, onTimerChange, onBatteryTimerChange, onBatteryFillChange, onTimerBonusChange, onChangeCombo,
               onSetMultiplier);
        OPERATIONS(d, PlayChargedBatterySound);
    }

protected:
    void OnStart() override;

    // Protected rather than private because TowerBonusOverview shows and hides these four itself
    // during its lesson.
    Ref<Button> exit;
    Ref<Object> batteryTimer;
    Ref<Object> bonusAmountText;
    Ref<Object> timerText;

private:
    void ShowTimerState();
    void StopVisualizingBoost();
    void EnableButtons();
    void PointAt(Button& target);

    Ref<BoosterSectionReward> sectionReward;
    BonusButtonType type = BonusButtonType::NONE;
    Ref<Object> batteryEnergy;
    Ref<Object> titleParticles;
    Ref<Button> buttonRV;
    Ref<Object> buttonOffline;
    Ref<Object> buttonDiamond;
    Ref<ParticleSystem> boostVisual;
    float ftuePointDelay = 0.5f;
    Event<std::string> onTimerChange;
    Event<std::string> onBatteryTimerChange;
    Event<float> onBatteryFillChange;
    Event<std::string> onTimerBonusChange;
    Event<int> onChangeCombo;
    Event<int> onSetMultiplier;
    Event<> onBoostAdded;

    Ref<Image> buttonRVImage;
    // While the battery charges, the screen holds its old values.
    bool addingBoost = false;
    float timerCurrent = 0;
};

}  // namespace game
