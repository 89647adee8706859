#pragma once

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
    bool SupportsVibration() const override { return false; }
    void Vibrate() override {}
    bool IsAndroid() const override { return false; }
    bool IsIPad() const override { return false; }
    std::string Model() const override { return "Desktop"; }
    std::string SystemRelease() const override { return "Linux"; }

    void SetNetworkReachable(bool reachable) { networkReachable = reachable; }

private:
    const engine::WallClock& clock;
    bool networkReachable = true;
};

}  // namespace platform
