#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

namespace game {

class EnemyArmorBreakParticleController;
class EnemyDeathParticleController;
struct EnemyInfo;

// Where the hub keeps the particle bursts that all creeps share.
class EffectsController : public GameBehaviour {
public:
    // Shards of armour where a creep has lost it.
    void QueueArmorBreak(const EnemyInfo& info);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, gruntDeath, flyingDeath, bossDeath, armorBreaking);
    }

    Ref<EnemyDeathParticleController> gruntDeath;
    Ref<EnemyDeathParticleController> flyingDeath;
    Ref<EnemyDeathParticleController> bossDeath;
    Ref<EnemyArmorBreakParticleController> armorBreaking;
};

}  // namespace game
