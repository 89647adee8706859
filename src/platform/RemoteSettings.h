#pragma once

#include <string>
#include <string_view>

#include "engine/events/Action.h"

namespace platform {

// Balance values that can change without a new release. The service keeps the last values it fetched, and
// makes the first fetch unasked once somebody listens.
class RemoteSettings {
public:
    virtual ~RemoteSettings() = default;

    // A key that is missing, or whose value is not of the type, reads as the fallback.
    virtual int GetInt(std::string_view key, int fallback) const = 0;
    virtual float GetFloat(std::string_view key, float fallback) const = 0;
    virtual bool GetBool(std::string_view key, bool fallback) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback) const = 0;

    virtual void ForceUpdate() = 0;

    // Listeners hear of each answered fetch, in a later frame than the one that asked. A fetch may go unanswered.
    // Subscribing the same member function twice counts once.
    virtual void Subscribe(engine::Action<> listener) = 0;
    virtual void Unsubscribe(const engine::Action<>& listener) = 0;
};

}  // namespace platform
