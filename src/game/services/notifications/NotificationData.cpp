#include "game/services/notifications/NotificationData.h"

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
        data.SetID(current.kind, ++current.id);
        const DateTime time = date.AddHours(repeat.hours);
        if (now < time) platform.ScheduleNotification(time, *this, data);
    }
}

const Term& NotificationPerStage::GetStageBody(int stageNumber) const {
    const Term* chosen = &body;
    for (const StageBody& alternative : alternatives)
        if (stageNumber > 1 && alternative.stage <= stageNumber) chosen = &alternative.body;
    return *chosen;
}

void NotificationPerStage::PrepareBody(int stageNumber) {
    activeBody = GetStageBody(stageNumber).Text();
}

void NotificationPerStage::Check() const {
    const auto byStage = [](const StageBody& a, const StageBody& b) { return a.stage < b.stage; };
    Require(std::is_sorted(alternatives.begin(), alternatives.end(), byStage),
            "alternatives must go by ascending stage");
}

NotificationPerStage* NotificationData::Find(CustomNotificationID kind) {
    switch (kind) {
        case CustomNotificationID::FreeLootbox: return &freeGiftBox;
        case CustomNotificationID::DailyDeal: return &dailyDeal;
        case CustomNotificationID::InactivityReminder: return &comeBack;
        case CustomNotificationID::StagePacks: return &stagePacks;
        case CustomNotificationID::MoneyBooster: return &moneyBoost;
        case CustomNotificationID::OfflineEarningCap: return &offlineEarningsCap;
        default: return nullptr;
    }
}

}  // namespace game
