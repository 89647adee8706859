#pragma once

#include "game/Prelude.h"
#include "game/base/values/TimeSpanSerializable.h"
#include "game/services/notifications/CustomNotificationID.h"
#include "game/services/notifications/NotificationPerStage.h"

namespace game {

// Every notification that the game can schedule, with the delays that are a matter of taste.
struct NotificationData {
    // Cancelling covers at least this many repeats, as an earlier version may have scheduled more than this one.
    int maxRepeatsEver = 5;
    NotificationPerStage freeGiftBox;
    NotificationPerStage dailyDeal;
    NotificationPerStage comeBack;
    TimeSpanSerializable comeBackDays{TimeSpan::FromMinutes(1440)};
    NotificationPerStage stagePacks;
    TimeSpanSerializable stagePacksLastTime{TimeSpan::FromMinutes(10)};
    NotificationPerStage moneyBoost;
    NotificationPerStage offlineEarningsCap;
    TimeSpanSerializable offlineEarningsCapTime{TimeSpan::FromMinutes(180)};

    // Null for a kind that has no notification.
    NotificationPerStage* Find(CustomNotificationID kind);

    static constexpr void Describe(auto& d) {
        FIELDS(d, maxRepeatsEver, freeGiftBox, dailyDeal, comeBack, comeBackDays, stagePacks, stagePacksLastTime);
        FIELDS(d, moneyBoost, offlineEarningsCap, offlineEarningsCapTime);
    }
};

}  // namespace game
