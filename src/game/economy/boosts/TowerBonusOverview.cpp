/*
 * Adds the tower boost lesson to the shared screen. The current tutorial stage decides whether the
 * screen may close, what it shows and which way an accept is granted. An accept in TOWERBOOST2
 * also starts a task that fills and drains the tutorial's bar.
 */
#include "game/economy/boosts/TowerBonusOverview.h"

#include "game/base/BaseGameController.h"
#include "game/hub/GameSettings.h"
#include "game/services/ads/AdSettings.h"
#include "game/services/ads/Advertising.h"
#include "game/services/analytics/Analytics.h"
#include "game/tutorial/TutorialGates.h"

namespace game {

REGISTER(TowerBonusOverview);

using enum TutorialStage;

void TowerBonusOverview::RequestPage() {
    BonusOverviewScript::RequestPage();
    onRequested.Invoke(this);
}

void TowerBonusOverview::OpenPage() {
    // Hidden before the base opens the page, so a bar left from an earlier lesson does not show.
    tutorialFill->Hide();
    BonusOverviewScript::OpenPage();
}

bool TowerBonusOverview::AllowedToClose() const {
    return BonusOverviewScript::AllowedToClose() && !controllers->tutorial->IsTowerBoostTutorial();
}

void TowerBonusOverview::Close() {
    if (!AllowedToClose()) return;
    // Read once before onClosing, so the clean-up below still runs if a listener moves the
    // tutorial on.
    const bool endsLesson = controllers->tutorial->CurrentTutorial() == TOWERBOOST3;
    if (endsLesson) Analytics::LogFtueRVTutorialCompleted();
    onClosing.Invoke();
    if (endsLesson) {
        tutorialFill->Hide();
        StopTutorialFilling();
        FTUEPointerHide();
    }
    BonusOverviewScript::Close();
}

void TowerBonusOverview::HandleUpdate() {
    BonusOverviewScript::HandleUpdate();
    // Runs after the base update so that the lesson's choices win. In TOWERBOOST2 the bonus amount
    // takes the place of both timers.
    if (controllers->tutorial->CurrentTutorial() != TOWERBOOST2) return exit->Show();
    batteryTimer->Hide();
    timerText->Hide();
    bonusAmountText->Show();
}

void TowerBonusOverview::FTUEPointToClose() {
    if (controllers->tutorial->CurrentTutorial() == TOWERBOOST3) BonusOverviewScript::FTUEPointToClose();
}

void TowerBonusOverview::AcceptTowerSpeedBonus() {
    if (NotAllowedToAccept()) return;
    PlayButtonSound();
    // Ends an earlier fill first, so that two tasks do not drive the same bar.
    StopTutorialFilling();
    if (controllers->tutorial->CurrentTutorial() != TOWERBOOST2)
        return controllers->ads->boosts.AcceptTowerSpeedBonus();
    controllers->ads->boosts.GrantFTUETowerSpeedBonus(*this);
    tutorialFilling = StartTask(FillForTutorial());
}

Task TowerBonusOverview::FillForTutorial() {
    tutorialFill->SetFillAmount(0);
    tutorialFill->Show();
    for (float risen = 0; risen <= 1;) {
        risen += Time::Delta() * tutorialFillSpeed;
        // Clamping hides the overshoot of the last frame: a risen of 1.03 still draws exactly
        // tutorialFillAmount.
        tutorialFill->SetFillAmount(tutorialFillAmount * Clamp01(risen));
        co_await NextFrame{};
    }
    const float length = controllers->gameSettings->adSettings->boostTimersUsed->tutorialTowerSpeedTime;
    for (float left = length; left > 0;) {
        left -= Time::Delta();
        // With a length of 30 and 15 seconds left, the bar stands at half of tutorialFillAmount. A
        // length of 0 skips the loop, so it is never divided by.
        tutorialFill->SetFillAmount(tutorialFillAmount * Clamp01(left / length));
        co_await NextFrame{};
    }
}

}  // namespace game
