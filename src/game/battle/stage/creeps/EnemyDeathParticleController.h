#pragma once

#include "game/Prelude.h"
#include "game/base/pools/ParticleEffectStarter.h"
#include "game/battle/stage/creeps/EnemyInfo.h"

namespace game {

// Plays the bursts of dying creeps on one shared particle system, each in its creep's colour.
class EnemyDeathParticleController : public ParticleEffectStarter<EnemyInfo> {
protected:
    void HandleBurst(const EnemyInfo& info) override;
};

}  // namespace game
