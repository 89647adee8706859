#pragma once

#include "game/Prelude.h"

namespace game {

// A question that the game asks before it asks the platform for a permission.
struct RequestData {
    Term titleKey;
    Term questionKey;
    Sprite icon;
    // Negative means never.
    int askAgainAfterXDays = 7;

    static constexpr void Describe(auto& d) { FIELDS(d, titleKey, questionKey, icon, askAgainAfterXDays); }
};

// The permissions that the game may ask for.
struct Requests {
    RequestData notification{{"notificationLootboxTitle"}, {"notificationLootboxQuestion"}, {}};

    static constexpr void Describe(auto& d) { FIELDS(d, notification); }
};

}  // namespace game
