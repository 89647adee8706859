/*
 * Turns notifications into requests for the platform's plugin and passes on cancellations and the
 * running state. Initialize has to come first, as it supplies the clock that delays are measured
 * from. Scheduling, clearing and the running state go through TryPlugin, which logs a standard
 * exception instead of passing it on to the game.
 */
#include "game/services/notifications/NotificationAndroid.h"

#include "game/base/DevLog.h"
#include "game/services/notifications/BaseNotification.h"
#include "game/services/notifications/NotificationController.h"
#include "platform/Services.h"

namespace game {

namespace {

// Null in the editor, whatever the platform offers, so callers must test the result.
platform::Notifications* Plugin() {
    return platform::Get().app.isEditor ? nullptr : platform::Get().notifications;
}

void TryPlugin(std::string_view attempt, const auto& call) {
    try {
        if (platform::Notifications* plugin = Plugin()) call(*plugin);
    } catch (const std::exception& failure) {
        DevLog::Log(nullptr, "[Notifications] failed to {0}: {1}", attempt, failure.what());
    }
}

// An absent or empty entry leaves the request's own default in place.
void TakeIfGiven(const NotificationCustomData& data, const char* key, std::string& value) {
    if (const std::string* given = data.Find(key); given && !given->empty()) value = *given;
}

}  // namespace

void NotificationAndroid::Initialize(NotificationController& owner, GameClock clock) {
    controller = &owner;
    deviceClock = clock;
    owner.onRunningChange.AddLazyListener(this, &NotificationAndroid::SetEngineRunning);
}

void NotificationAndroid::SetEngineRunning(bool isRunning) {
    TryPlugin("set the running state", [&](platform::Notifications& plugin) { plugin.SetEngineRunning(isRunning); });
}

void NotificationAndroid::ScheduleNotification(DateTime date, const BaseNotification& notification,
                                               const NotificationCustomData& data) {
    platform::NotificationRequest request;
    // An identifier that is not a number becomes 0, while a missing one leaves the request's
    // default.
    if (const std::string* id = data.Find(NotificationCustomData::kIdentifier)) request.id = ParseInt(*id).value_or(0);
    // The date must be on the same clock as DeviceNow, or the delay is off by the difference.
    // Fractions of a millisecond are dropped, and value() throws if Initialize has not run.
    request.delayMs = (date - deviceClock.value().DeviceNow()).Ticks() / TimeSpan::kTicksPerMillisecond;
    request.title = platform::Get().app.productName;
    // This is whatever text was last put in activeBody, so it must be prepared before the call.
    request.message = request.ticker = notification.activeBody;
    request.applicationId = platform::Get().app.applicationId;
    TakeIfGiven(data, NotificationCustomData::kSmallIcon, request.smallIcon);
    TakeIfGiven(data, NotificationCustomData::kBigIcon, request.bigIcon);
    TryPlugin("schedule", [&](platform::Notifications& plugin) { plugin.SetNotificationArr(request); });
}

void NotificationAndroid::CancelAllLocal() {
    TryPlugin("clear notifications", [](platform::Notifications& plugin) { plugin.CancelAll(); });
}

void NotificationAndroid::CancelNotifications(std::span<const int> ids) {
    if (platform::Notifications* plugin = Plugin())
        for (const int id : ids) plugin->CancelNotification(id);
}

}  // namespace game
