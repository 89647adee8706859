#pragma once

#include "game/Prelude.h"
#include "game/services/notifications/CustomNotificationID.h"
#include "game/services/notifications/NotificationCustomData.h"
#include "game/services/notifications/RepeatAlternative.h"

namespace game {

class INotificationHandler;

// A notification with its repeats.
struct BaseNotification {
    virtual ~BaseNotification() = default;

    int Amount() const { return static_cast<int>(repeats.size()) + 1; }
    // `stageNumber` is the island that the player is on.
    virtual void PrepareBody(int /*stageNumber*/) { activeBody = body.Text(); }
    // Hands over the first showing and every repeat that still lies ahead of `now`, by the device's clock.
    virtual void Schedule(INotificationHandler& platform, DateTime now, DateTime date, NotificationCustomData data,
                          int stageNumber);

    static constexpr void Describe(auto& d) { FIELDS(d, body, repeats); }

    Term body;
    std::string activeBody;
    std::vector<RepeatAlternative> repeats;
};

}  // namespace game
