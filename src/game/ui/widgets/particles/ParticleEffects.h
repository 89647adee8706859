#pragma once

#include "game/Prelude.h"
#include "game/base/pools/ParticleEffectStarter.h"

namespace game {

// Plays one shared particle system at each position that is queued.
class BurstParticleController : public ParticleEffectStarter<Vec2> {
public:
    static void Describe(auto& d) {
        ParticleEffectStarter::Describe(d);
        OPERATIONS(d, Queue);
    }

protected:
    void HandleBurst(const Vec2& position) override;
};

// Destroys a one-shot effect shortly after it has started.
class ParticleScript : public Component {
protected:
    void OnStart() override;
};

// Lets content resize the circle that a system emits from.
class SetParticleShapeRadius : public Component {
public:
    void SetRadius(float radius) { system->radius = radius; }
    void SetRadiusThickness(float thick) { system->radiusThickness = thick; }

    static void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, system);
        OPERATIONS(d, SetRadius, SetRadiusThickness);
    }

private:
    Ref<ParticleSystem> system;
};

// A one-shot explosion: shows its effects and throws the pieces within its radius outwards, the
// nearest furthest.
class Explode : public Component {
public:
    void Explosion();

    static void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, explosionForce, explosionRadius, rigidBodies, particles, autoStart);
        OPERATIONS(d, Explosion);
    }

protected:
    void OnStart() override;

private:
    float explosionForce = 1;
    float explosionRadius = 1;
    std::vector<Ref<Object>> rigidBodies;
    std::vector<Ref<Object>> particles;
    Vec2 explodeOrigin{0};
    bool autoStart = false;
};

}  // namespace game
