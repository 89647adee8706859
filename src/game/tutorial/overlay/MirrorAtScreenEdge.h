#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

namespace game {

// Mirrors its object where a picture reaching to the right and down would leave the screen.
class MirrorAtScreenEdge : public Component {
public:
    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, reach);
    }
    int Order() const override { return 100; }

private:
    void OnLateUpdate() override;

    // World units.
    float reach = 3.6f;
};

}  // namespace game
