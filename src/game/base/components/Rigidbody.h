#pragma once

#include "game/Prelude.h"

namespace game {

// The little of a physical body that the game has: it falls, unless it is kinematic.
class Rigidbody : public Component {
public:
    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, isKinematic, useGravity);
    }

    bool isKinematic = false;
    bool useGravity = false;

private:
    void OnFixedUpdate() override;

    float fallSpeed = 0;
};

}  // namespace game
