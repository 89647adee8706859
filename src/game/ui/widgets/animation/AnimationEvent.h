#pragma once

#include "game/Prelude.h"

namespace game {

// Turns the moments of an animation clip into events.
class AnimationEvent : public Component {
public:
    void EventA() { eventA.Invoke(); }
    void EventB() { eventB.Invoke(); }
    void EventC() { eventC.Invoke(); }
    void EventD() { eventD.Invoke(); }
    // Also hides the object.
    void Close();

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, onClose, eventA, eventB, eventC, eventD);
        OPERATIONS(d, EventA, EventB, EventC, EventD, Close);
    }

    Event<> onClose, eventA, eventB, eventC, eventD;
};

}  // namespace game
