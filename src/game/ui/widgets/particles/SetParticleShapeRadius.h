#pragma once

#include "game/Prelude.h"

namespace game {

// Lets content resize the circle that a system emits from.
class SetParticleShapeRadius : public Component {
public:
    void SetRadius(float radius) { system->radius = radius; }
    void SetRadiusThickness(float thick) { system->radiusThickness = thick; }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, system);
        OPERATIONS(d, SetRadius, SetRadiusThickness);
    }

private:
    Ref<ParticleSystem> system;
};

}  // namespace game
