#pragma once

#include "game/Prelude.h"

namespace game {

// A one-shot explosion: shows its effects and throws the pieces within its radius outwards, the
// nearest furthest.
class Explode : public Component {
public:
    void Explosion();

    static constexpr void Describe(auto& d) {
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
