#pragma once

#include "game/Prelude.h"

namespace game {

// Base of an effect that is made of several particle systems.
class ComplexParticleSystem : public Component {
public:
    // Gathers the systems on this object and below it.
    void Get() { systems = GetObject().GetComponentsInChildren<ParticleSystem>(); }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, systems);
    }

    std::vector<Ref<ParticleSystem>> systems;
};

}  // namespace game
