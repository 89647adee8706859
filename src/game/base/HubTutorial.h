#pragma once

#include "game/Prelude.h"

namespace game {

class BaseGameController;
class TutorialGates;

// The part `tutorial` of the hub: what the tutorial answers before a part acts. It throws while the tutorial is
// missing.
class HubTutorial {
public:
    explicit HubTutorial(BaseGameController& hub) : hub(&hub) {}
    HubTutorial(const HubTutorial&) = delete;
    HubTutorial& operator=(const HubTutorial&) = delete;
    ~HubTutorial() = default;

    const TutorialGates& operator*() const;
    const TutorialGates* operator->() const { return &**this; }

private:
    BaseGameController* hub;
};

}  // namespace game
