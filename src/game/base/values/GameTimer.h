#pragma once

#include "game/Prelude.h"
#include "game/base/values/Timer.h"

namespace game {

// A timer on the battle's play clock, which stands still under screens and tutorial steps. Defined in
// the hub, which owns that clock.
class GameTimer : public Timer {
public:
    using Timer::Timer;
    double CurrentTime() const override;
};

}  // namespace game
