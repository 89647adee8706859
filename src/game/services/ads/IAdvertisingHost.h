#pragma once

#include "game/Prelude.h"

namespace game {

// What the videos' rewards ask of the battle that is not theirs to do. The hub answers.
class IAdvertisingHost {
public:
    // No pop-up is being held back.
    virtual bool CanPushInfo() const = 0;
    virtual void RestartInvasion() = 0;
    // Asks for a save of everything, the timers with it, once no reward is on its way.
    virtual void SaveBoosts() = 0;
    virtual DateTime LastSeenOnline() const = 0;

protected:
    ~IAdvertisingHost() = default;
};

}  // namespace game
