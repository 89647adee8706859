#pragma once

#include "game/Prelude.h"

namespace game {

// The kinds of notification. Each value is also the first id of its kind; repeats take the following ones.
NAMED_ENUM(CustomNotificationID, Invalid = -1, Generic = 0, FreeLootbox = 1000, DailyDeal = 2000,
           InactivityReminder = 3000, StagePacks = 4000, MoneyBooster = 5000, OfflineEarningCap = 6000);

// A notification's kind and id, as in "InactivityReminder:3001".
struct NotificationID {
    CustomNotificationID kind = CustomNotificationID::Invalid;
    int id = 0;
    bool success = false;
};

std::string CreateIDString(CustomNotificationID kind, int id);
NotificationID SplitIDString(std::string_view text);

}  // namespace game
