#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The publisher's analytics. A mask has one bit for each of the publisher's destinations.
class VaskelAnalyticsManager {
public:
    using Label = std::optional<std::string_view>;

    // The preference that Init() counts up: 1 during the first launch.
    static constexpr std::string_view SAVE_PublisherLaunchCount = "Vaskel_LAUNCH_COUNT";

    virtual ~VaskelAnalyticsManager() = default;

    // Only the first call of a run has an effect.
    virtual void Init() = 0;

    virtual void LogEvent(int mask, std::string_view name, Label label = {}) = 0;
    // Sends each key once per installation. Repeats are cheap enough to make in every frame.
    virtual void LogFirstEvent(int mask, std::string_view key, Label label = {}) = 0;
    virtual void LogCategorisedEvent(std::string_view category, std::string_view type, std::string_view position,
                                     std::string_view extra) = 0;
    // An attribution event, named by a six-character token that the publisher hands out.
    virtual void LogTokenEvent(std::string_view token) = 0;

    virtual int GetRemoteParameter(std::string_view key, int fallback) const = 0;
};

}  // namespace platform
