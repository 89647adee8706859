#pragma once

#include "game/Prelude.h"

namespace game {

// Swells its object along a curve, once or over and over.
class PulseEffect : public Component {
public:
    // Does nothing during a pulse.
    void Pulse();

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, animationSpeed, pulseCurve);
        FIELDS(d, animationScale, loop);
        OPERATIONS(d, Pulse);
    }

private:
    Task Run();

    // Pulses a second.
    float animationSpeed = 0;
    // What is added to a scale of 1.
    Curve pulseCurve;
    float animationScale = 1;
    bool loop = false;
    TaskHandle pulsing;
};

}  // namespace game
