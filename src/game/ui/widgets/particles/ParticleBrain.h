#pragma once

#include "game/Prelude.h"

namespace game {

// Wraps a particle system that is played again and again at different places.
class ParticleBrain {
public:
    explicit ParticleBrain(ParticleSystem& particleSystem)
        : system(&particleSystem), transform(&particleSystem.GetObject()) {}

    // Particles then stay where they were emitted, and nothing plays by itself.
    void SetupForBursting() {
        system->space = SimulationSpace::World;
        system->playOnEnable = false;
        system->Stop();
    }
    Color StartColor() const { return system->startColor; }
    void SetStartColor(Color value) { system->startColor = value; }
    // Colours of which each particle takes one.
    const std::vector<Color>& StartGradient() const { return system->colorChoices; }
    void SetStartGradient(std::vector<Color> value) { system->colorChoices = std::move(value); }

    Ref<ParticleSystem> system;
    Ref<Object> transform;
};

}  // namespace game
