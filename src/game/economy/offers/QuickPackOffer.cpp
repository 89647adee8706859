/*
 * Shows the ladder's current offer in a pop-up. Opening it fills the section, then starts a check
 * that runs once a second and closes the page when the section's offer is no longer the running
 * one.
 */
#include "game/economy/offers/QuickPackOffer.h"

#include "game/base/BaseGameController.h"
#include "game/economy/offers/OfferController.h"
#include "game/economy/packs/OfferPackSection.h"
#include "game/ui/AudioController.h"
#include "game/ui/hud/BottomGUIController.h"
#include "game/ui/hud/InGameMenu.h"
#include "game/ui/screens/InfoScript.h"

namespace game {

REGISTER(QuickPackOffer);

void QuickPackOffer::OnInitialize() {
    if (hugePackParticle) hugePackParticle->Hide();
    offerPackSection->Initialize(*this);
}

void QuickPackOffer::ShowModal(bool withBackground) {
    background->SetActive(withBackground);
    InfoPopup::ShowModal();
}

bool QuickPackOffer::WaitForConditions() const {
    return InfoPopup::WaitForConditions() || controllers->infoBox->IsOfferingOfflineEarnings();
}

void QuickPackOffer::OpenPage() {
    offerPackSection->Setup();
    // Must follow Setup, which copies the current offer into the section.
    if (offerPackSection->InvalidOffer()) return ForceClose();
    InfoPopup::OpenPage();
    StartTask(UpdateCountdown());
    controllers->audio->PlayPopupSound(AudioController::PopUpSoundType::Offer);
}

Task QuickPackOffer::UpdateCountdown() {
    for (;;) {
        co_await Seconds{1};
        const OfferController& ladder = *controllers->offerController;
        // The second test catches a ladder that has already moved on to another offer and is
        // active again.
        if (!ladder.IsOfferActive() || offerPackSection->Offer() != ladder.CurrentOffer()) Close();
    }
}

void QuickPackOffer::OnPurchase(IAP_Pack& pack) {
    if (boughtParticles) {
        // The gem amount last shown on the button sets the size of the particle burst.
        boughtParticles->PlayOverTime(static_cast<float>(pack.Amount()), pack.ButtonPosition(),
                                      controllers->inGameMenu->CurrencyParticlesTarget());
    }
    Close();
}

}  // namespace game
