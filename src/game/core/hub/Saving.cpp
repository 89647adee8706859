/*
 * Saves the game at intervals, on pause and on quit, and rebuilds time-dependent state on return.
 * Save hands the work to each controller in turn, while SaveTimers stores the boost timers and the
 * last time online, from which Resume measures the absence. Pausing saves first and then sets
 * isInBackground, which keeps SaveTimers from writing until the player is back.
 */
#include "game/GameController.h"
#include "game/AchievementController.h"
#include "game/AdRewardsController.h"
#include "game/services/analytics/Analytics.h"
#include "game/AppController.h"
#include "game/CardController.h"
#include "game/CheckForGDPR.h"
#include "game/GameBalance.h"
#include "game/GameSettings.h"
#include "game/ISaveController.h"
#include "game/InfoScript.h"
#include "game/MediumCurrencyController.h"
#include "game/NotificationController.h"
#include "game/OfferController.h"
#include "game/PlayerController.h"
#include "game/PremiumCurrencyController.h"
#include "game/Purchaser.h"
#include "game/ReimbursementController.h"
#include "game/StageScript.h"
#include "game/TournamentController.h"
#include "game/TutorialController.h"
#include "game/UIResourced.h"

namespace game {

Task GameController::PeriodicalSaveGame() {
    for (;;) {
        // The wait comes first, so nothing is saved at the start, and the interval is read anew
        // each round, so a changed setting applies from the next wait.
        co_await Seconds{gameSettings->saveInterval};
        // One failed save must not end the saving.
        Log::Guarded([this] { Save(); });
    }
}

void GameController::Save() {
    // Nothing is written before initialization has finished or while blockSavegame is set;
    // SaveTimers keeps the same rule.
    if (!initialized || blockSavegame) return;
    tournament->SaveData();
    tutorialController->Save();
    stageActive->Save(true);
    playerController->Save();
    mediumCurrency->SaveData();
    premium->Save();
    cardController->Save();
    achievements->Save();
    offerController->Save();
    reimbursement->SaveData();
    purchaserIAP()->SaveEventStats();
    adRewards->Save();
    Analytics::Save();
    SaveLatestVersion();
    AppController()->Save();
}

void GameController::SaveTimers() {
    // In the background the timers were saved on the way there, and saving again would erase the absence.
    if (!initialized || blockSavegame || isInBackground) return;
    Analytics::LogLastSeen(CurrentTime());
    preferences().SetFloat("MoneyBoostTime", timerBonusMoney);
    preferences().SetFloat("TowerSpeedBoostTime", timerBonusTowerSpeed);
    preferences().SetInt("MoneyBoostCounter", countExtensionBonusMoney);
    preferences().SetInt("TowerSpeedBoostCounter", countExtensionBonusTowerSpeed);
    preferences().SetFloat("EnemyBoostTime", timerBonusEnemyHealth);
    saveGame().WriteTimestamp(kLastTimeOnline, CurrentTime());
    preferences().Save();
}

void GameController::SaveBeforeLeaving() {
    // Waiting grants are paid first, so that the two saves below already contain them.
    DeliverWaitingGrants();
    SaveTimers();
    Save();
}

void GameController::OnAppPause(bool paused) {
    if (!gameState) return;
    if (!paused) {
        isInBackground = false;
        StartTask(Resume());
        return;
    }
    SaveBeforeLeaving();
    // Set only after SaveBeforeLeaving, because SaveTimers returns early once this is true and the
    // time of leaving would not be stored.
    isInBackground = true;
    notifications->HandleApplicationPause();
    if (playerController->IsRunning()) AppController()->LogSessionAction(SessionAction::End, stageActive);
}

Task GameController::Resume() {
    while (IsGameOver()) co_await NextFrame{};
    if (!infoBox->ResourcedUI().gdprConsent.IsLoaded()) checkForGDPR->Initialize(*this);
    CancelDragging();

    // Must be read before anything calls SaveTimers again, since that overwrites the stored time
    // with the present one.
    lastTimeOnlineTimestamp = saveGame().ReadTimestamp(kLastTimeOnline, CurrentTime());
    HandleApplaunchAnalytics(false);
    LoadBonusTimers();
    CalculateOfflineEarnings(lastTimeOnlineTimestamp);
    RecalculateBonusTimers();
    AppController()->LogSessionAction(SessionAction::Start, stageActive);
    notifications->HandleApplicationUnPause();

    // Compared as an inclusive minimum: with a minimum of 60 seconds, 59.9 away shows no entry
    // pop-ups and 60 does. The stage and the contestants catch up either way.
    const double secondsAway = (CurrentTime() - lastTimeOnlineTimestamp).TotalSeconds();
    if (secondsAway >= gameSettings->Balance().secondsMinimumOffline) HandlePlayerEntryPopUps();
    stageActive->HandleOfflineActions();
    UpdateContestantsOffline();
}

void GameController::OnAppQuit() {
    if (!initialized) return;
    SaveBeforeLeaving();
    RescheduleNotifications();
    notifications->HandleApplicationQuit();
    if (playerController->IsRunning()) AppController()->LogSessionAction(SessionAction::End, stageActive);
}

}  // namespace game
