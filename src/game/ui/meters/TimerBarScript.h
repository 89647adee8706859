#pragma once

#include "game/Prelude.h"

namespace game {

// Switches the warning animation of a bar that is running out.
class TimerBarScript : public Component {
public:
    void SetBool(bool value);

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        OPERATIONS(d, SetBool);
    }
};

}  // namespace game
