#pragma once

#include "game/Prelude.h"
#include "game/services/notifications/CustomNotificationID.h"

namespace game {

// The texts that travel with one notification: its id and its icons.
struct NotificationCustomData : OrderedMap<std::string, std::string> {
    static constexpr const char* kIdentifier = "identifier";
    static constexpr const char* kTypeID = "typeID";
    static constexpr const char* kSmallIcon = "smallIcon";
    static constexpr const char* kBigIcon = "bigIcon";

    NotificationCustomData() { (*this)[kSmallIcon] = "ic_lootbox"; }

    void SetTypeAndID(CustomNotificationID kind, int offset);
    void SetID(CustomNotificationID kind, int id);
};

}  // namespace game
