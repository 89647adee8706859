/*
 * Writes analytics calls as text lines and keeps just enough in the preferences to number the
 * launches and to let a first-time event through once. Both kinds of stored value are flushed
 * before their line is logged.
 */
#include "platform/local/LocalAnalytics.h"

#include <fmt/format.h>

#include <utility>

namespace platform {
namespace {

constexpr std::string_view SAVE_FirstEventPrefix = "Vaskel_FIRST_EVENT_";

std::string EventLine(std::string_view kind, int mask, std::string_view name, VaskelAnalyticsManager::Label label) {
    std::string line = fmt::format("analytics {} {} mask={}", kind, name, mask);
    if (label) line += fmt::format(" label={}", *label);
    return line;
}

}  // namespace

void LocalAnalytics::Init() {
    // The exchange returns the old flag, so a second Init on the same object neither counts
    // another launch nor logs one.
    if (std::exchange(initialized, true)) return;
    const int launch = preferences.GetInt(SAVE_PublisherLaunchCount) + 1;
    preferences.SetInt(SAVE_PublisherLaunchCount, launch);
    preferences.Flush();
    log.Write(fmt::format("analytics init launch={}", launch));
}

void LocalAnalytics::LogEvent(int mask, std::string_view name, Label label) {
    log.Write(EventLine("event", mask, name, label));
}

void LocalAnalytics::LogFirstEvent(int mask, std::string_view key, Label label) {
    // Mask and label are not part of the stored key: once "level" is kept as
    // Vaskel_FIRST_EVENT_level, the same key with another mask is dropped.
    firstEventKey.assign(SAVE_FirstEventPrefix).append(key);
    if (preferences.HasKey(firstEventKey)) return;
    preferences.SetInt(firstEventKey, 1);
    preferences.Flush();
    log.Write(EventLine("first", mask, key, label));
}

void LocalAnalytics::LogCategorisedEvent(std::string_view category, std::string_view type, std::string_view position,
                                         std::string_view extra) {
    log.Write(fmt::format("analytics category {} type={} position={} extra={}", category, type, position, extra));
}

void LocalAnalytics::LogTokenEvent(std::string_view token) {
    log.Write(fmt::format("analytics token {}", token));
}

void LocalAnalytics::CustomEvent(std::string_view name, const Parameters& parameters) {
    std::string line = fmt::format("analytics custom {}", name);
    for (const auto& [key, value] : parameters) line += fmt::format(" {}={}", key, value);
    log.Write(std::move(line));
}

}  // namespace platform
