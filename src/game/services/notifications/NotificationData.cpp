/*
 * Maps a kind to the notification held inside this object, so the pointer is good only while the
 * object lives.
 */
#include "game/services/notifications/NotificationData.h"

namespace game {

NotificationPerStage* NotificationData::Find(CustomNotificationID kind) {
    switch (kind) {
        case CustomNotificationID::FreeLootbox: return &freeGiftBox;
        case CustomNotificationID::DailyDeal: return &dailyDeal;
        case CustomNotificationID::InactivityReminder: return &comeBack;
        case CustomNotificationID::StagePacks: return &stagePacks;
        case CustomNotificationID::MoneyBooster: return &moneyBoost;
        case CustomNotificationID::OfflineEarningCap: return &offlineEarningsCap;
        // Generic and Invalid end up here, so callers must handle null.
        default: return nullptr;
    }
}

}  // namespace game
