#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/services/notifications/CustomNotificationID.h"
#include "game/services/notifications/INotificationHandler.h"
#include "game/services/notifications/NotificationCustomData.h"

namespace game {

// Owns the notification setting and the bridge to the device. Nothing is pending while the game is in front:
// everything is cancelled on the way in and scheduled afresh on the way out.
class NotificationController : public GameBehaviour {
public:
    using CustomData = NotificationCustomData;

    // When the player, and then the platform, was last asked for permission. The minimum date means never.
    struct NotificationState {
        DateTime lastUserPermissionRequest;
        DateTime lastPlatformPermissionRequest;

        static constexpr void Describe(auto& d) { FIELDS(d, lastUserPermissionRequest, lastPlatformPermissionRequest); }
    };

    bool NotificationsEnabled() const;
    void SetNotificationsEnabled(bool value);
    bool IsInitialized() const { return platform != nullptr; }
    bool IsInitializedAndEnabled() const { return IsInitialized() && NotificationsEnabled(); }
    // Whether the game is in the foreground.
    bool IsEngineRunning() const { return isEngineRunning; }
    void SetIsEngineRunning(bool value);

    void HandleState();
    void HandleApplicationPause() { OnAppFocus(false); }
    void HandleApplicationUnPause() { OnAppFocus(true); }
    void HandleApplicationQuit() { SetIsEngineRunning(false); }

    // The date is on the device's local clock.
    void ScheduleNotification(DateTime date, BaseNotification& notification, CustomData data);
    void ClearNotifications(CustomNotificationID kind);

    bool ShouldAskForPermission() const;
    void SetRequestTimestamps(bool setPlatformTimestamp);
    void RequestPermission();

    HUB_PARTS(playerController, run, clock, prefs, save, gameSettings);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        FIELDS(d, onNotificationsEnabledChanged);
    }

    // The device's own bridge unless one is given before the first initialisation.
    std::unique_ptr<INotificationHandler> platform;
    Event<bool> onNotificationsEnabledChanged;
    Event<bool> onRunningChange;

protected:
    void OnInitialize() override;
    void OnAppFocus(bool focused) override;

private:
    NotificationState state;
    bool isEngineRunning = false;
};

}  // namespace game
