/*
 * Hands a notification's first showing and its later repeats to the device's handler, leaving out
 * moments already past.
 */
#include "game/services/notifications/BaseNotification.h"

#include "game/services/notifications/INotificationHandler.h"

namespace game {

void BaseNotification::Schedule(INotificationHandler& platform, DateTime now, DateTime date,
                                NotificationCustomData data, int stageNumber) {
    const std::string* typeID = data.Find(NotificationCustomData::kTypeID);
    NotificationID current = typeID ? SplitIDString(*typeID) : NotificationID{};

    PrepareBody(stageNumber);
    if (now < date) platform.ScheduleNotification(date, *this, data);
    for (const RepeatAlternative& repeat : repeats) {
        if (repeat.optionalAltText) activeBody = repeat.optionalAltText->Text();
        // The id rises even when this repeat is left out below, so each repeat keeps its own
        // number: after 3000 come 3001 and 3002.
        data.SetID(current.kind, ++current.id);
        const DateTime time = date.AddHours(repeat.hours);
        if (now < time) platform.ScheduleNotification(time, *this, data);
    }
}

}  // namespace game
