/*
 * Fills in a notification's id entries, keeping the bare number and the text with its kind in
 * step.
 */
#include "game/services/notifications/NotificationCustomData.h"

#include "game/services/notifications/CustomNotificationID.h"

namespace game {

void NotificationCustomData::SetTypeAndID(CustomNotificationID kind, int offset) {
    // DailyDeal with offset 1 gives 2001.
    SetID(kind, static_cast<int>(kind) + offset);
}

void NotificationCustomData::SetID(CustomNotificationID kind, int id) {
    (*this)[kIdentifier] = std::to_string(id);
    (*this)[kTypeID] = CreateIDString(kind, id);
}

}  // namespace game
