#pragma once

#include "game/Prelude.h"
#include "game/base/values/TimeSpanSerializable.h"
#include "game/services/notifications/CustomNotificationID.h"

namespace game {

class INotificationHandler;

// A further showing of a notification. Texts here and below are terms.
struct RepeatAlternative {
    // From the first showing.
    int hours = 1;
    // When given, the text from this repeat on.
    std::optional<Term> optionalAltText;

    static void Describe(auto& d) { FIELDS(d, hours, optionalAltText); }
};

// A notification with its repeats.
struct BaseNotification {
    virtual ~BaseNotification() = default;

    int Amount() const { return static_cast<int>(repeats.size()) + 1; }
    // `stageNumber` is the island that the player is on.
    virtual void PrepareBody(int /*stageNumber*/) { activeBody = body.Text(); }
    // Hands over the first showing and every repeat that still lies ahead of `now`, by the device's clock.
    virtual void Schedule(INotificationHandler& platform, DateTime now, DateTime date, NotificationCustomData data,
                          int stageNumber);

    static void Describe(auto& d) { FIELDS(d, body, repeats); }

    Term body;
    std::string activeBody;
    std::vector<RepeatAlternative> repeats;
};

// A notification whose text follows the island that the player is on.
struct NotificationPerStage : BaseNotification {
    struct StageBody {
        int stage = 0;
        Term body;

        static void Describe(auto& d) { REQUIRED_FIELDS(d, stage, body); }
    };

    const Term& GetStageBody(int stageNumber) const;
    void PrepareBody(int stageNumber) override;

    void Check() const;
    static void Describe(auto& d) {
        BaseNotification::Describe(d);
        FIELDS(d, alternatives);
    }

    std::vector<StageBody> alternatives;
};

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

    static void Describe(auto& d) {
        FIELDS(d, maxRepeatsEver, freeGiftBox, dailyDeal, comeBack, comeBackDays, stagePacks, stagePacksLastTime);
        FIELDS(d, moneyBoost, offlineEarningsCap, offlineEarningsCapTime);
    }
};

}  // namespace game
