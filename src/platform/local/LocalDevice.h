#pragma once

#include <functional>

#include "engine/time/WallClock.h"
#include "platform/Device.h"

namespace platform {

// A desktop computer. It claims a network, since the local services answer without one and the game would
// otherwise hide every video offer.
class LocalDevice final : public Device {
public:
    explicit LocalDevice(const engine::WallClock& clock) : clock(clock) {}

    bool IsNetworkReachable() const override { return networkReachable; }
    engine::DateTime LocalNow() const override { return clock.LocalNow(); }
    engine::TimeSpan UtcOffset() const override { return clock.UtcOffset(); }
    bool SupportsVibration() const override { return static_cast<bool>(vibrator); }
    void Vibrate() override {
        if (vibrator) vibrator();
    }
    bool IsAndroid() const override { return false; }
    bool IsIPad() const override { return false; }
    std::string Model() const override { return "Desktop"; }
    std::string SystemRelease() const override { return "Linux"; }

    void SetNetworkReachable(bool reachable) { networkReachable = reachable; }
    // Where the machine can vibrate, such as a phone's browser, this is how. Without one there is no vibration.
    void SetVibrator(std::function<void()> vibrate) { vibrator = std::move(vibrate); }

private:
    const engine::WallClock& clock;
    bool networkReachable = true;
    std::function<void()> vibrator;
};

}  // namespace platform
