#pragma once

#include "game/Prelude.h"
#include "game/base/pools/ParticleEffectStarter.h"

namespace game {

// Plays one shared particle system at each position that is queued.
class BurstParticleController : public ParticleEffectStarter<Vec2> {
public:
    static constexpr void Describe(auto& d) {
        ParticleEffectStarter::Describe(d);
        OPERATIONS(d, Queue);
    }

protected:
    void HandleBurst(const Vec2& position) override;
};

}  // namespace game
