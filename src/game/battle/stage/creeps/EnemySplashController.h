#pragma once

#include "game/Prelude.h"
#include "game/base/pools/PrefabPool.h"
#include "game/battle/stage/creeps/SplashScript.h"

namespace game {

// A pool of splashes of one shape.
class EnemySplashController : public PrefabPool<SplashScript> {
public:
    SplashScript& Spawn();
};

}  // namespace game
