#pragma once

#include "game/Prelude.h"
#include "game/base/AppServices.h"

namespace game {

// The part `launches`: how often the app was opened and played on this device, which the hub counts.
class HubLaunches {
public:
    explicit HubLaunches(ServiceKey /*unused*/) {}
    int RunsPlayed() const;
    int GameCount() const;
    int LaunchCount() const;
    // This is the app's first launch on the device.
    bool IsFirstRun() const;
    // The version first seen on this device. The first call writes it to the preferences.
    std::string FirstVersion();
    // Whether the save was last written by this version. Where the preferences hold no first version, it writes
    // the running one as that; else, where they hold no latest version, as the latest.
    bool HasLatestSaveGame();
};

}  // namespace game
