#pragma once

#include <optional>
#include <string>

#include "engine/time/DateTime.h"

namespace engine {

// The device's date and time, which the player can set at will, and its time since boot, which they cannot.
// It is handed to the engine so that simulated play can run on a calendar of its own.
class WallClock {
public:
    virtual ~WallClock() = default;

    virtual DateTime UtcNow() const = 0;
    // How far the local clock is ahead of UTC.
    virtual TimeSpan UtcOffset() const = 0;
    // Includes the time that the device spent asleep.
    virtual TimeSpan SinceBoot() const = 0;
    // Differs from one boot to the next. Empty when the system does not tell.
    virtual std::string BootId() const = 0;

    DateTime LocalNow() const { return UtcNow().ToLocal(UtcOffset()); }
};

// The clocks of the machine.
class SystemClock final : public WallClock {
public:
    DateTime UtcNow() const override;
    TimeSpan UtcOffset() const override;
    TimeSpan SinceBoot() const override;
    std::string BootId() const override;
};

// The clocks of a device whose time since boot stops while it sleeps, as a browser's does. The stretch by which
// the date ran ahead of that time while the game was away counts as slept, so coming back pays for it whole; one
// by which it fell behind stays a set clock. Setting the date ahead meanwhile gains the player no more than closing
// the game and starting it again, across which nothing can be compared.
class AwayClock final : public WallClock {
public:
    explicit AwayClock(const WallClock& device) : device(device) {}

    DateTime UtcNow() const override { return device.UtcNow(); }
    TimeSpan UtcOffset() const override { return device.UtcOffset(); }
    TimeSpan SinceBoot() const override { return device.SinceBoot() + slept; }
    std::string BootId() const override { return device.BootId(); }

    // The game goes to the background, and comes back from it.
    void Leave();
    void Return();

private:
    const WallClock& device;
    TimeSpan slept;
    // When the device booted, as its clocks told when the game left; empty while it is not away.
    std::optional<DateTime> bootDateOnLeaving;
};

// A clock that moves only when told to. Its device boots at the moment it is given.
class ManualClock final : public WallClock {
public:
    explicit ManualClock(DateTime now = DateTime::UnixEpoch(), TimeSpan utcOffset = {})
        : utcNow(now.ToUtc()), utcOffset(utcOffset), bootedAt(utcNow) {}

    DateTime UtcNow() const override { return utcNow; }
    TimeSpan UtcOffset() const override { return utcOffset; }
    TimeSpan SinceBoot() const override { return sinceBoot; }
    std::string BootId() const override {
        return boots == 0 ? bootedAt.ToXml() : bootedAt.ToXml() + "#" + std::to_string(boots);
    }

    // Lets time pass.
    void Advance(TimeSpan span) {
        utcNow += span;
        sinceBoot += span;
    }
    // Changes the date as a player would in the device's settings: no time passes.
    void SetUtcNow(DateTime now) { utcNow = now.ToUtc(); }
    void SetUtcOffset(TimeSpan offset) { utcOffset = offset; }
    void SetSinceBoot(TimeSpan span) { sinceBoot = span; }
    // Starts the device again: after this, nothing tells how its date was set before.
    void Reboot() {
        sinceBoot = {};
        bootedAt = utcNow;
        ++boots;
    }

private:
    DateTime utcNow;
    TimeSpan utcOffset;
    TimeSpan sinceBoot;
    DateTime bootedAt;
    int boots = 0;
};

}  // namespace engine
