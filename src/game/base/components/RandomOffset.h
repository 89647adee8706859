#pragma once

#include "game/Prelude.h"

namespace game {

// Puts its object at a new place near its parent whenever it is enabled, so that things which share a spot fan out.
class RandomOffset : public Component {
public:
    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, reach);
    }

private:
    void OnEnable() override;

    // To either side, along each axis.
    Vec2 reach{0};
};

}  // namespace game
