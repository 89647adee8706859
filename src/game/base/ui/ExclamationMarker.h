#pragma once

#include "game/Prelude.h"

namespace game {

// The "something new" sign on a button. It only reports changes; content decides what they show.
class ExclamationMarker : public Component {
public:
    bool State() const { return state; }
    void SetState(bool value);
    // The listeners hear false even if that is no change.
    void ResetToFalse();

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, onStateChange);
        OPERATIONS(d, SetState, ResetToFalse);
    }

    Event<bool> onStateChange;

private:
    bool state = false;
};

}  // namespace game
