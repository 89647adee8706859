/*
 * Passes the ladder's remaining time to the button's label while an offer runs, and hides the
 * button when none does.
 */
#include "game/economy/offers/StarterPackButton.h"

#include "game/base/BaseGameController.h"
#include "game/economy/offers/OfferController.h"
#include "game/ui/screens/InfoScript.h"

namespace game {

REGISTER(StarterPackButton);

void StarterPackButton::ShowButton() {
    Show();
    isVisible = true;
    // Fills the timer at once, or hides the button again if the offer has just ended.
    if (IsRunning()) HandleUpdate();
}

void StarterPackButton::OnUpdate() {
    if (IsRunning()) HandleUpdate();
}

void StarterPackButton::HandleUpdate() {
    const OfferController& ladder = *controllers->offerController;
    if (ladder.IsOfferActive()) return onChangeStarterPackTimer.Invoke(ladder.GetRemainingOfferTimer());
    Hide();
    isVisible = false;
}

void StarterPackButton::OpenStarterPack() {
    if (controllers) controllers->infoBox->PushPackOffer();
}

}  // namespace game
