#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One notification, with its members in the order that the device's plugin takes them. Texts are UTF-8.
struct NotificationRequest {
    int id = 0;
    std::int64_t delayMs = 0;
    std::string title;
    std::string message;
    std::string ticker;
    bool sound = true;
    std::optional<std::string> soundName;
    bool vibrate = true;
    bool lights = true;
    std::string bigIcon = "app_icon";
    std::string smallIcon = "app_icon";
    // 0x00RRGGBB
    int colour = 0;
    std::string applicationId;
    std::string channel = "default";
    std::vector<std::string> actions;
};

// The plugin that shows reminders while the game is not running.
class Notifications {
public:
    static constexpr std::string_view kManagerClass = "dravenholt.notifications.Manager";

    virtual ~Notifications() = default;

    virtual void SetNotificationArr(const NotificationRequest& request) = 0;
    virtual void CancelNotification(int id) = 0;
    virtual void CancelAll() = 0;
    // Whether the game is in the foreground.
    virtual void SetEngineRunning(bool isEngineRunning) = 0;
};

}  // namespace platform
