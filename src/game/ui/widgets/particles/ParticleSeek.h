#pragma once

#include "game/Prelude.h"

namespace game {

// Accelerates the particles of a system towards a target.
class ParticleSeek : public Component {
public:
    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, particleSystem);
        FIELDS(d, target, force, dieDistance);
    }

    Ref<Object> target;

private:
    void OnLateUpdate() override;
    Vec2 TargetInSimulationSpace() const;

    Ref<ParticleSystem> particleSystem;
    float force = 10;
    // Particles nearer than this die; a negative value spares them.
    float dieDistance = 1;
};

}  // namespace game
