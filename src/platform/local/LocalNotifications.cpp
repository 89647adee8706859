/*
 * Formats each notification request as one text line and schedules nothing, so a cancel is logged
 * whether or not its id was ever set.
 */
#include "platform/local/LocalNotifications.h"

#include <fmt/format.h>

namespace platform {

void LocalNotifications::SetNotificationArr(const NotificationRequest& request) {
    // The quotes mark where title and message end, since either may contain spaces.
    log.Write(fmt::format(R"(notification set {} delayMs={} title="{}" message="{}" icon={} channel={})", request.id,
                          request.delayMs, request.title, request.message, request.smallIcon, request.channel));
}

void LocalNotifications::CancelNotification(int id) {
    log.Write(fmt::format("notification cancel {}", id));
}

void LocalNotifications::CancelAll() {
    log.Write("notification cancel-all");
}

void LocalNotifications::SetEngineRunning(bool isEngineRunning) {
    log.Write(fmt::format("notification isEngineRunning={}", isEngineRunning));
}

}  // namespace platform
