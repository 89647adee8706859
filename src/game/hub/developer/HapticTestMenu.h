#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

namespace game {

// Buttons bound to this try out each strength of vibration.
class HapticTestMenu : public Component {
public:
    void HapticFeedback(int setting);

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        OPERATIONS(d, HapticFeedback);
    }
};

}  // namespace game
