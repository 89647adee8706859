#pragma once

#include "game/Prelude.h"

namespace game {

// Shows its object at a place that an event brings.
class ShowMe : public Component {
public:
    void ShowAt(Vec2 position);

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        OPERATIONS(d, ShowAt);
    }
};

}  // namespace game
