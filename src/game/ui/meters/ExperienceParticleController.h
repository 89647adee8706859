/*
 * Declares a star pool whose Spawn places and shows a star; its target is set separately, through
 * ExperienceStarScript::SetTarget.
 */
#pragma once

#include "game/Prelude.h"
#include "game/base/pools/PrefabPool.h"
#include "game/ui/meters/ExperienceStarScript.h"
#include "game/ui/widgets/followers/Stalker.h"

namespace game {

// The pool of experience stars.
class ExperienceParticleController : public PrefabPool<ExperienceStarScript> {
public:
    Ref<ExperienceStarScript> Spawn(Vec2 position);

protected:
    void OnInitialize() override;
};

}  // namespace game
