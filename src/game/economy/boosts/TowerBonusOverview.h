#pragma once

#include "game/Prelude.h"
#include "game/economy/boosts/BonusOverviewScript.h"

namespace game {

// The tower-speed boost's screen. It also hosts the tutorial that gives the first boost away.
class TowerBonusOverview : public BonusOverviewScript {
public:
    using BonusOverviewScript::FTUEPointToClose;

    void AcceptTowerSpeedBonus();
    void StopTutorialFilling() { tutorialFilling.Stop(); }
    void UpdateTowerSpeedBonusAmount(float seconds) { SetNextBonusAmount(seconds); }

    void RequestPage() override;
    void OpenPage() override;
    bool AllowedToClose() const override;
    void Close() override;

    // The page asked for; a close that goes through, before the page closes.
    Event<TowerBonusOverview*> onRequested;
    Event<> onClosing;
    void HandleUpdate() override;
    void FTUEPointToClose() override;

    HUB_PARTS(ads, gameSettings, tutorial);

    static constexpr void Describe(auto& d) {
        BonusOverviewScript::Describe(d);
        REQUIRED_FIELDS(d, tutorialFill);
        FIELDS(d, tutorialFillAmount, tutorialFillSpeed);
        OPERATIONS(d, AcceptTowerSpeedBonus, StopTutorialFilling, UpdateTowerSpeedBonusAmount);
    }

private:
    Task FillForTutorial();

    Ref<Image> tutorialFill;
    float tutorialFillAmount = 0.1f;
    float tutorialFillSpeed = 1;
    TaskHandle tutorialFilling;
};

}  // namespace game
