#pragma once

#include "game/Prelude.h"

namespace game {

// Base of the components whose Hide waits for the end of the frame, so that an animation can ask for it.
class LateHider : public Component {
public:
    void Hide() { StartTask(HideAtEndOfFrame()); }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        OPERATION(d, "Hide", &LateHider::Hide);
    }

private:
    Task HideAtEndOfFrame();
};

}  // namespace game
