#pragma once

#include "platform/Notifications.h"
#include "platform/local/ServiceLog.h"

namespace platform {

// Shows nothing: each call is a line in the service log.
class LocalNotifications final : public Notifications {
public:
    explicit LocalNotifications(ServiceLog& log) : log(log) {}

    void SetNotificationArr(const NotificationRequest& request) override;
    void CancelNotification(int id) override;
    void CancelAll() override;
    void SetEngineRunning(bool isEngineRunning) override;

private:
    ServiceLog& log;
};

}  // namespace platform
