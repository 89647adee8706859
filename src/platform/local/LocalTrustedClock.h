#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/storage/Preferences.h"
#include "engine/time/WallClock.h"
#include "platform/TrustedClock.h"

namespace platform {

// The device's UTC time plus an offset that undoes every change made to it. The date less the time since boot
// stays put unless somebody sets the clock, which is how a change shows, even one made between two runs.
// Across a reboot there is nothing to compare with, and the offset simply carries over.
class LocalTrustedClock final : public TrustedClock {
public:
    LocalTrustedClock(const engine::WallClock& device, engine::Preferences& preferences);

    engine::DateTime UtcNow() override;

private:
    void Remember();
    bool OffsetIsStored();

    const engine::WallClock& device;
    engine::Preferences& preferences;
    std::string bootId;
    // When the device booted, by its own clock as last seen.
    engine::DateTime bootDate;
    engine::TimeSpan offset;
    // The store's count of removals when the offset was last known to be in it.
    std::optional<std::uint64_t> storedAt;
};

}  // namespace platform
