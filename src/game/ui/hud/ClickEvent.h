#pragma once

#include "game/Prelude.h"
#include "platform/Services.h"

namespace game {

// Tells the publisher's analytics of a press on one of the HUD's buttons.
inline void LogClickEvent(std::string_view name) {
    constexpr int kDestinations = 18;
    platform::Get().publisherAnalytics.LogEvent(kDestinations, name);
}

}  // namespace game
