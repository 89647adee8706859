/*
 * Turns its object to a random angle, on request and, with atStart set, also when it starts.
 */
#pragma once

#include "game/Prelude.h"

namespace game {

class RandomRotation : public Component {
public:
    void RotateNow();

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, atStart);
        OPERATIONS(d, RotateNow);
    }

private:
    void OnStart() override;

    bool atStart = false;
};

}  // namespace game
