#pragma once

#include "engine/render/Camera.h"
#include "game/Prelude.h"

namespace game {

// A button that tells when it comes to rest and when it is disabled.
class EventingButton : public Button {
public:
    static constexpr void Describe(auto& d) {
        Button::Describe(d);
        FIELDS(d, onNormal, onDisabled);
    }

    Event<> onNormal;
    Event<> onDisabled;

protected:
    void DoStateTransition(ControlState newState, bool instant) override;
};

}  // namespace game
