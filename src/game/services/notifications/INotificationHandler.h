#pragma once

#include "game/Prelude.h"
#include "game/base/AppServices.h"
#include "game/services/notifications/CustomNotificationID.h"
#include "game/services/notifications/NotificationCustomData.h"

namespace game {

class NotificationController;
struct BaseNotification;

// What the notification controller needs of a device.
class INotificationHandler : public Tracked {
public:
    virtual Ref<NotificationController> Controller() const = 0;
    // The clock is the one that the delays of the reminders go by.
    virtual void Initialize(NotificationController& controller, GameClock clock) = 0;
    virtual void RequestPermission() = 0;
    virtual void ScheduleNotification(DateTime date, const BaseNotification& notification,
                                      const NotificationCustomData& data) = 0;
    virtual void CancelAllLocal() = 0;
    virtual bool HasPermission() const = 0;
    virtual void CancelNotifications(std::span<const int> ids) = 0;
};

}  // namespace game
