/*
 * Keeps pending notifications in step with the app's focus: gaining it cancels them, losing it has
 * the run schedule them again. Neither happens before a bridge exists or while the player's
 * setting is off, though listeners still hear of the running state. The permission methods share
 * two saved timestamps, which decide how soon the question may come again.
 */
#include "game/services/notifications/NotificationController.h"

#include <numeric>

#include "game/base/BaseGameController.h"
#include "game/base/persistence/ISaveController.h"
#include "game/battle/stage/StageScript.h"
#include "game/hub/GameSettings.h"
#include "game/services/notifications/NotificationAndroid.h"
#include "game/services/notifications/NotificationData.h"
#include "game/services/notifications/Requests.h"
#include "game/world/PlayerController.h"
#include "platform/Services.h"

namespace game {

REGISTER(NotificationController);

namespace {

constexpr std::string_view SAVE_NotificationsEnabled = "NotificationsEnabled";
constexpr std::string_view SAVE_NotificationState = "NotificationState";

}  // namespace

void NotificationController::OnInitialize() {
    if (!platform) platform = std::make_unique<NotificationAndroid>();
    state = controllers->save->GetObject<NotificationState>(SAVE_NotificationState).value_or(NotificationState{});
    // The bridge subscribes to onRunningChange in here, so this must precede SetIsEngineRunning
    // for it to hear the first state.
    platform->Initialize(*this, controllers->clock);
    SetIsEngineRunning(true);
    HandleState();
}

bool NotificationController::NotificationsEnabled() const {
    return controllers->prefs->GetInt(SAVE_NotificationsEnabled, 1) != 0;
}

void NotificationController::SetNotificationsEnabled(bool value) {
    if (value == NotificationsEnabled()) return;
    controllers->prefs->SetBool(SAVE_NotificationsEnabled, value);
    onNotificationsEnabledChanged.Invoke(value);
    // HandleState does nothing once the setting is off, so what is pending has to be cancelled
    // here.
    if (!value && platform) platform->CancelAllLocal();
}

void NotificationController::SetIsEngineRunning(bool value) {
    isEngineRunning = value;
    onRunningChange.Invoke(value);
}

void NotificationController::OnAppFocus(bool focused) {
    // Pause and focus events may report the same change twice; the second is dropped, so
    // notifications are not rescheduled for nothing.
    if (focused == isEngineRunning) return;
    SetIsEngineRunning(focused);
    HandleState();
}

void NotificationController::HandleState() {
    if (!IsInitializedAndEnabled()) return;
    isEngineRunning ? platform->CancelAllLocal() : controllers->run.RescheduleNotifications();
}

void NotificationController::ScheduleNotification(DateTime date, BaseNotification& notification, CustomData data) {
    if (!IsInitializedAndEnabled()) return;
    const int stageNumber = StageScript::GetStageNumber(controllers->playerController->CurrentStage());
    notification.Schedule(*platform, controllers->clock.DeviceNow(), date, std::move(data), stageNumber);
}

void NotificationController::ClearNotifications(CustomNotificationID kind) {
    if (!platform) return;
    NotificationData& settings = *controllers->gameSettings->notifications;
    const BaseNotification* notification = settings.Find(kind);
    if (!notification && kind != CustomNotificationID::Generic) platform->CancelAllLocal();

    // With the default maxRepeatsEver of 5, at least seven ids are cancelled, so DailyDeal covers
    // 2000 to 2006. The last 0 stops a negative setting from turning into a huge vector size.
    std::vector<int> ids(std::max({notification ? notification->Amount() : 0, settings.maxRepeatsEver + 2, 0}));
    std::iota(ids.begin(), ids.end(), notification ? static_cast<int>(kind) : 0);
    platform->CancelNotifications(ids);
}

bool NotificationController::ShouldAskForPermission() const {
    if (::platform::Get().device.IsAndroid() || !IsInitializedAndEnabled() || platform->HasPermission()) return false;
    const DateTime lastAsked = std::max(state.lastUserPermissionRequest, state.lastPlatformPermissionRequest);
    // The first request is always due, even with a negative interval, which only rules out asking
    // again.
    if (lastAsked == DateTime::Min()) return true;
    const int days = controllers->gameSettings->requests->notification.askAgainAfterXDays;
    return days >= 0 && controllers->clock.Now() >= lastAsked.AddDays(days);
}

void NotificationController::SetRequestTimestamps(bool setPlatformTimestamp) {
    if (!ShouldAskForPermission()) return;
    state.lastUserPermissionRequest = controllers->clock.Now();
    if (setPlatformTimestamp) state.lastPlatformPermissionRequest = state.lastUserPermissionRequest;
    controllers->save->SetObject(SAVE_NotificationState, state);
}

// Do not call SetRequestTimestamps just before this: with a positive interval the fresh timestamps
// make the question no longer due, and the platform is not asked. For the same reason a second
// call in a row does nothing.
void NotificationController::RequestPermission() {
    if (!ShouldAskForPermission()) return;
    SetRequestTimestamps(true);
    platform->RequestPermission();
}

}  // namespace game
