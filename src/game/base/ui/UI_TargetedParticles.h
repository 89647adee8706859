#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/ui/particleAttractorMove.h"

namespace game {

// Flies currency from where it was earned to the counter that receives it. It needs no hub.
class UI_TargetedParticles : public GameBehaviour {
public:
    // `amount` is a number of particles.
    void Fire(Vec2 startingPos, Object* target, int amount = 1);
    // `amount` is the sum earned, which sets how thick the stream is.
    void PlayOverTime(Vec2 position, Object* particleTarget, float amount);
    void FreezeTarget() { seeker->FreezeTarget(); }

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, particles, seeker);
    }

    Ref<ParticleSystem> particles;
    Ref<particleAttractorMove> seeker;
};

}  // namespace game
