/*
 * Forwards sales events to the platform's publisher analytics, all with the same destinations
 * value and an optional label.
 */
#include "game/economy/PublisherEvent.h"

#include "platform/Services.h"

namespace game {

void LogPublisherEvent(std::string_view name, std::optional<std::string_view> label) {
    constexpr int kSalesDestinations = 18;
    platform::Get().publisherAnalytics.LogEvent(kSalesDestinations, name, label);
}

}  // namespace game
