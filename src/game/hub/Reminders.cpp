/*
 * Books the game's reminders afresh from its present state, and asks for notification permission
 * around a timed chest. Each reminder is cleared before it is booked, so a second run leaves no
 * duplicates. The permission question holds the tutorials back, and either answer ends in
 * OnPermissionAnswered, which lets them go on.
 */
#include "game/cards/chests/LootboxDefinition.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/economy/offers/OfferController.h"
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"
#include "game/services/ads/Advertising.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/notifications/NotificationController.h"
#include "game/services/notifications/NotificationData.h"
#include "game/tutorial/TutorialStage.h"
#include "game/ui/screens/InfoScript.h"
#include "platform/Services.h"

namespace game {

// The hub's part in notifications: which reminders are due and when, and when to ask for permission.

DateTime BaseGameController::NotificationTimeNow() {
    // Reminders are booked on this clock, but their waits are differences between CurrentTime
    // values, so the two clocks never meet in one subtraction.
    return platform::Get().device.LocalNow();
}

void GameController::RescheduleNotifications() {
    if (IsNotRunning() || !notifications->IsInitializedAndEnabled()) return;
    using enum CustomNotificationID;
    const NotificationData& settings = *gameSettings->notifications;

    // A reminder that is not due is given no time to wait, which only cancels it.
    const auto remind = [this, now = NotificationTimeNow()](CustomNotificationID kind, TimeSpan wait) {
        notifications->ClearNotifications(kind);
        if (wait <= TimeSpan::Zero()) return;
        NotificationCustomData data;
        data.SetTypeAndID(kind, 0);
        notifications->ScheduleNotification(now + wait, *gameSettings->notifications->Find(kind), data);
    };

    remind(InactivityReminder, settings.comeBackDays);
    // While premium is not running, a FreeLootbox reminder booked earlier stays as it is; past the
    // first chest it is cancelled.
    if (premium->IsRunning()) {
        const bool isNewPlayer = CurrentTutorial() <= TutorialStage::OPENINGLOOTBOX1;
        remind(FreeLootbox, isNewPlayer ? premium->GetDailyDealEndTime() - CurrentTime() : TimeSpan());
    }
    const bool hasStarterPack =
        offerController->IsOfferActive() && offerController->CurrentOffer() == IAP_OfferID::StarterPack;
    const TimeSpan offerLeft = hasStarterPack ? offerController->offerEnd - CurrentTime() : TimeSpan();
    // With 10 hours left on the offer and a last time of 3, this comes in 7 hours. Without a
    // starter pack offerLeft is zero, so no positive wait remains and the reminder is cancelled.
    remind(StagePacks, offerLeft - settings.stagePacksLastTime);
    remind(MoneyBooster, TimeSpan::FromSeconds(ads->boosts.timerBonusMoney));
    remind(OfflineEarningCap, settings.offlineEarningsCapTime);
}

void GameController::OnFreeLootbox(const LootboxDefinition& chest) {
    if (chest.isTimed && notifications->ShouldAskForPermission()) {
        // Both callbacks have to reach OnPermissionAnswered, as that is where this is set back to
        // true.
        IsCanShowTuto = false;
        infoBox->RequestPermission({this, [this] { OnPermissionAnswered(true); }},
                                   {this, [this] { OnPermissionAnswered(false); }});
    }
    // Runs for untimed chests too, and whatever the answer to the question.
    premium->CalculateNextGiftTime();
}

void GameController::OnPermissionAnswered(bool agreed) {
    agreed ? notifications->RequestPermission() : notifications->SetRequestTimestamps(false);
    IsCanShowTuto = true;
    platform::Get().publisherAnalytics.LogEvent(Analytics::kProgressDestination, "push", agreed ? "yes" : "no");
}

}  // namespace game
