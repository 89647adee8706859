/*
 * Shows the waiting amount beside its double and passes the player's choice on to Economy, which
 * holds the money and pays it. Closing and the back button take the plain claim, the video button
 * the doubled one.
 */
#include "game/economy/rewards/OfflineEarningsUIScript.h"

#include "game/base/BaseGameController.h"
#include "game/economy/Economy.h"
#include "game/services/ads/Advertising.h"
#include "game/services/ads/RVButtonScript.h"
#include "game/tutorial/TutorialGates.h"
#include "game/ui/AudioController.h"

namespace game {

REGISTER(OfflineEarningsUIScript);

void OfflineEarningsUIScript::SetData(const BigValue& gain) {
    offlineEarningsText->SetText(gain);
    doubleEarningsText->SetText(gain * 2);
}

void OfflineEarningsUIScript::OnInitialize() {
    InfoPopup::OnInitialize();
    for (const Ref<RVButtonScript>& video : GetObject().GetComponentsInChildren<RVButtonScript>())
        video->Initialize(*this);
}

bool OfflineEarningsUIScript::WaitForConditions() const {
    // Holds the screen back during the tutorial, on top of the base conditions.
    return InfoPopup::WaitForConditions() || controllers->tutorial->IsTutorial();
}

Task OfflineEarningsUIScript::ShowInfoPopup() {
    co_await Seconds{0.1};
    co_await InfoPopup::ShowInfoPopup();
}

void OfflineEarningsUIScript::OpenPage() {
    InfoPopup::OpenPage();
    controllers->audio->PlayPopupSound(AudioController::PopUpSoundType::OfflineEarnings);
}

void OfflineEarningsUIScript::HandleUpdate() {
    // Checked on every update, so the two buttons swap as a video becomes available or runs out.
    const bool canWatch = controllers->ads->CanOfferVideo();
    button->SetActive(canWatch);
    offlineButton->SetActive(!canWatch);
    // Not among the required fields, so it may be unset.
    if (DiamondButton) DiamondButton->Hide();
}

void OfflineEarningsUIScript::ClickClose() {
    // A second tap while the screen closes must not claim again.
    if (!IsClosing()) controllers->economy->ReceiveOfflineEarnings();
}

void OfflineEarningsUIScript::ClickDouble() {
    if (!IsClosing()) controllers->economy->ReceiveOfflineEarningsDouble();
}

void OfflineEarningsUIScript::OnRewardOfflineEarningsDouble() {
    doubleEarningsClaimParticle->Play();
}

}  // namespace game
