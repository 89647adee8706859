#pragma once

#include "game/Prelude.h"

namespace game {

// Base of the fixes that hand on a position when the window is tall.
class TallScreenTrigger : public Component {
public:
    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, triggerAR, onARTrigger, setPosition);
    }

    Event<Vec2> onARTrigger;

protected:
    // Height over width.
    float triggerAR = 2.15f;
    Vec2 setPosition{0};
};

}  // namespace game
