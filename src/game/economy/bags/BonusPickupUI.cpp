/*
 * Runs the page that offers a bag's reward for a video, showing one of two buttons depending on
 * whether a video can be offered. VisualizeReward announces the payout and closes the page after a
 * delay.
 */
#include "game/economy/bags/BonusPickupUI.h"

#include "game/base/BaseGameController.h"
#include "game/hub/ArtSettings.h"
#include "game/services/ads/Advertising.h"
#include "game/services/ads/VaskelAdManager.h"

namespace game {

REGISTER(BonusPickupUI);

void BonusPickupUI::OpenPage() {
    InfoPopup::OpenPage();
    // Undoes VisualizeReward, which leaves the button disabled so that it cannot be pressed again
    // before the page closes.
    activeButton->SetInteractable(true);
    activeButton->Show();
    if (DiamondButton) DiamondButton->Hide();
}

void BonusPickupUI::HandleUpdate() {
    // In this test group the buttons stay as OpenPage left them.
    if (VaskelAdManager::aBTestStatus == VaskelABTestStatus::REWARD_C) return;
    const bool canWatch = controllers->ads->CanOfferVideo();
    activeButton->SetActive(canWatch);
    notActiveButton->SetActive(!canWatch);
}

void BonusPickupUI::VisualizeReward() {
    activeButton->SetInteractable(false);
    onReceiveReward.Invoke();
    StartTask(CloseAfterReward());
}

Task BonusPickupUI::CloseAfterReward() {
    co_await Seconds{controllers->artSettings->delayMoneyBagVisualization};
    Close();
}

}  // namespace game
