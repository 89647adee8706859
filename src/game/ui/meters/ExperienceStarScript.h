#pragma once

#include "game/Prelude.h"
#include "game/base/pools/PrefabPool.h"
#include "game/ui/widgets/followers/Stalker.h"

namespace game {

class ExperienceParticleController;

// A star that flies to a target and then goes back to its pool.
class ExperienceStarScript : public GameBehaviour {
public:
    void SetTarget(Object* target) { stalker->Stalk(target); }
    void Deactivate();

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, stalker);
        OPERATIONS(d, Deactivate);
    }

    Ref<ExperienceParticleController> controller;

private:
    Ref<Stalker> stalker;
};

}  // namespace game
