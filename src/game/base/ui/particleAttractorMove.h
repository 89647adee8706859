#pragma once

#include "game/Prelude.h"
#include "game/base/values/ScaledCurve.h"

namespace game {

// Pulls the particles of a system to a target, where they die. The system must simulate in world space.
class particleAttractorMove : public Component {
public:
    Ref<Object> Target() const { return target; }
    void SetTarget(Ref<Object> value) { target = std::move(value); }
    // Particles in flight go on to where the target is now.
    void FreezeTarget();

    void Play() { System().Play(); }
    // `amount` is a sum of currency, which `amountScaler` turns into a count or a rate.
    void PlayBurst(float amount, Vec2 position);
    void PlayOverTime(float amount, Vec2 position);
    void PlayOverTime(float amount, Vec2 position, Object* newTarget);

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, particleSystem, target, speed, amountScaler, lifetimeLossOnTarget, targetDistance);
        OPERATIONS(d, Play, SetTarget, FreezeTarget);
    }

    // The one on its own object unless content names another.
    Ref<ParticleSystem> particleSystem;
    float speed = 5;
    ScaledCurve amountScaler{10, 9500, 50};
    float lifetimeLossOnTarget = 100;
    float targetDistance = 1;

private:
    void OnUpdate() override;
    ParticleSystem& System();

    Ref<Object> target;
    std::optional<Vec2> targetPosition;
};

}  // namespace game
