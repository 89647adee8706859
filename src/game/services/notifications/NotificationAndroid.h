#pragma once

#include "game/Prelude.h"
#include "game/services/notifications/INotificationHandler.h"

namespace game {

// The bridge to the device's notification plugin. Without the plugin every call is skipped, and a plugin that
// fails costs the player a reminder, never the game.
class NotificationAndroid : public INotificationHandler {
public:
    Ref<NotificationController> Controller() const override { return controller; }
    void Initialize(NotificationController& owner, GameClock clock) override;
    // The plugin needs no permission.
    void RequestPermission() override {}
    bool HasPermission() const override { return true; }
    void ScheduleNotification(DateTime date, const BaseNotification& notification,
                              const NotificationCustomData& data) override;
    void CancelAllLocal() override;
    void CancelNotifications(std::span<const int> ids) override;

private:
    void SetEngineRunning(bool isRunning);

    Ref<NotificationController> controller;
    std::optional<GameClock> deviceClock;
};

}  // namespace game
