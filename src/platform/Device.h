#pragma once

#include <string>

#include "engine/time/DateTime.h"

namespace platform {

// The machine that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    virtual bool IsNetworkReachable() const = 0;

    // The clock as the player has set it. Anything that pays out goes by the TrustedClock instead.
    virtual engine::DateTime LocalNow() const = 0;
    virtual engine::TimeSpan UtcOffset() const = 0;

    virtual bool SupportsVibration() const = 0;
    virtual void Vibrate() = 0;

    virtual bool IsAndroid() const = 0;
    virtual bool IsIPad() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string SystemRelease() const = 0;
};

}  // namespace platform
