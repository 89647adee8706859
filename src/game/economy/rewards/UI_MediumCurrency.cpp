/*
 * Runs a popup that points a hand at its continue button during the tutorial's card upgrade
 * stages, and announces its closing just before it closes.
 */
#include "game/economy/rewards/UI_MediumCurrency.h"

#include "game/tutorial/TutorialGates.h"
#include "game/tutorial/overlay/UI_Tutorial.h"

namespace game {

REGISTER(UI_MediumCurrency);

void UI_MediumCurrency::OpenPage() {
    InfoPopup::OpenPage();
    if (controllers->tutorial->IsBetweenTutorial(TutorialStage::STCUPGRADE1, TutorialStage::STCUPGRADE6))
        StartTask(PointAtContinue());
}

Task UI_MediumCurrency::PointAtContinue() {
    co_await Seconds{0.5};
    // The page may have begun to close during the half second's wait.
    if (!IsClosing()) TutorialFocus()->BeginPressingHand(&continueButton->GetObject());
}

void UI_MediumCurrency::Close() {
    PlayButtonSound();
    if (!AllowedToClose()) return;
    onClosing.Invoke();
    InfoPopup::Close();
}

}  // namespace game
