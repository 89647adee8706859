#pragma once

#include "engine/input/PointerModule.h"
#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

namespace game {

// A button that, while it cannot be pressed, says why when it is.
class RefuseWhileDisabled : public Component, public PressHandler {
public:
    void OnPointerClick(const Pointer& pointer) override;

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, term);
    }

    Term term;
};

}  // namespace game
