/*
 * Holds what the offer needs between calls: the tower, the deadline after which it closes and the
 * flag that freezes its buttons. Describe exposes the buttons, the level event and the operations
 * that can be bound to them.
 */
#pragma once

#include "game/Prelude.h"
#include "game/base/ui/InfoPopup.h"

namespace game {

class TowerBase;

// The pop-up that offers a tower's next level for a video. Left alone, it declines itself.
class TowerUpgradeUIScript : public InfoPopup {
public:
    void SetInfo(TowerBase& offered);
    void ClickDecline() { Close(); }
    void OnTowerUpgradeBonusSuccess();
    void DisableButtons();

    void RequestPage() override;
    void MarkRequested() override;
    void OpenPage() override;
    void HandleUpdate() override;

    HUB_PARTS(ads, network, audio, gameSettings);

    static constexpr void Describe(auto& d) {
        InfoPopup::Describe(d);
        REQUIRED_FIELDS(d, towerUpgradeButton, towerUpgradeOfflineButton, towerDeclineUpgradeButton);
        FIELDS(d, onSetTowerUpgradeLevel);
        OPERATIONS(d, ClickDecline, OnTowerUpgradeBonusSuccess);
    }

private:
    Ref<Button> towerUpgradeButton;
    Ref<Object> towerUpgradeOfflineButton;
    Ref<Button> towerDeclineUpgradeButton;
    Event<int> onSetTowerUpgradeLevel;

    // A point on the Time::UnscaledNow() clock, not a remaining duration.
    double timerAutoDecline = 0;
    Ref<TowerBase> tower;
    // Set by DisableButtons and cleared when the page opens, so each opening starts with live
    // buttons.
    bool disabledButtons = false;
};

}  // namespace game
