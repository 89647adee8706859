/*
 * Drives the tower upgrade offer from request to close. SetInfo stores the tower, RequestPage sets
 * a distant deadline while the pop-up waits, and OpenPage replaces it with the real one and
 * previews the level on offer. HandleUpdate then matches the buttons to the ad and network state
 * and closes the pop-up once the deadline has passed.
 */
#include "game/services/ads/TowerUpgradeUIScript.h"

#include "game/base/BaseGameController.h"
#include "game/battle/towers/TowerBase.h"
#include "game/hub/GameSettings.h"
#include "game/services/ads/AdSettings.h"
#include "game/services/ads/Advertising.h"
#include "game/ui/AudioController.h"

namespace game {

REGISTER(TowerUpgradeUIScript);

void TowerUpgradeUIScript::SetInfo(TowerBase& offered) {
    tower = &offered;
}

void TowerUpgradeUIScript::RequestPage() {
    // Far enough off that the offer cannot lapse while it waits for its turn.
    constexpr double kLongWait = 1000;
    timerAutoDecline = Time::UnscaledNow() + kLongWait;
    InfoPopup::RequestPage();
}

void TowerUpgradeUIScript::MarkRequested() {
    InfoPopup::MarkRequested();
    towerUpgradeButton->Show();
    towerDeclineUpgradeButton->Show();
}

void TowerUpgradeUIScript::OpenPage() {
    disabledButtons = false;
    timerAutoDecline = Time::UnscaledNow() + controllers->gameSettings->adSettings->lengthBonusPopUpVisible;
    InfoPopup::OpenPage();
    controllers->audio->PlayPopupSound(AudioController::PopUpSoundType::TowerUpgrade);
    // Without a tower the page still opens, only with no level preview.
    if (!tower) return;
    // Two above Level(): a tower whose Level() is 0 is offered as level 2.
    const int offered = tower->Level() + 2;
    tower->ShowUpgradeLevel(offered);
    onSetTowerUpgradeLevel.Invoke(offered);
}

void TowerUpgradeUIScript::HandleUpdate() {
    // After DisableButtons this refresh has to stop, or it would switch the hidden buttons on
    // again in the next frame.
    if (!disabledButtons) {
        towerUpgradeButton->SetActive(controllers->ads->CanOfferVideo());
        towerUpgradeOfflineButton->SetActive(!controllers->network.HasInternet());
    }
    // IsClosing() keeps an expired deadline from calling Close() again in each frame of the
    // closing.
    if (timerAutoDecline < Time::UnscaledNow() && !IsClosing()) Close();
}

void TowerUpgradeUIScript::OnTowerUpgradeBonusSuccess() {
    controllers->audio->PlayTowerUpgradePopupSuccessSound();
}

void TowerUpgradeUIScript::DisableButtons() {
    disabledButtons = true;
    towerUpgradeButton->Hide();
    towerUpgradeOfflineButton->Hide();
    towerDeclineUpgradeButton->Hide();
}

}  // namespace game
