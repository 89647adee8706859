#pragma once

#include "engine/storage/Preferences.h"
#include "platform/Analytics.h"
#include "platform/VaskelAnalyticsManager.h"
#include "platform/local/ServiceLog.h"

namespace platform {

// Both analytics services, as lines in the service log. The launch count and the keys of first-time events
// live in the preferences.
class LocalAnalytics final : public VaskelAnalyticsManager, public Analytics {
public:
    LocalAnalytics(engine::Preferences& preferences, ServiceLog& log) : preferences(preferences), log(log) {}

    void Init() override;
    void LogEvent(int mask, std::string_view name, Label label = {}) override;
    void LogFirstEvent(int mask, std::string_view key, Label label = {}) override;
    void LogCategorisedEvent(std::string_view category, std::string_view type, std::string_view position,
                             std::string_view extra) override;
    void LogTokenEvent(std::string_view token) override;
    int GetRemoteParameter(std::string_view, int fallback) const override { return fallback; }

    void CustomEvent(std::string_view name, const Parameters& parameters = {}) override;

private:
    engine::Preferences& preferences;
    ServiceLog& log;
    bool initialized = false;
    // Kept for its capacity, so that a repeated first-time event allocates nothing.
    std::string firstEventKey;
};

}  // namespace platform
