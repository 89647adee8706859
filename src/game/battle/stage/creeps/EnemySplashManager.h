/*
 * Draws splashes from a small or a big pool, by choice or at random. OnInitialize must run before
 * the first splash is asked for, since it prepares both pools.
 */
#pragma once

#include "game/Prelude.h"
#include "game/base/pools/PrefabPool.h"
#include "game/battle/stage/creeps/EnemySplashController.h"
#include "game/battle/stage/creeps/SplashScript.h"

namespace game {

// Hands out splashes of either shape.
class EnemySplashManager : public GameBehaviour {
public:
    SplashScript& GetRandomSplash();
    SplashScript& GetSmallSplash() { return smallSplashes->Spawn(); }
    SplashScript& GetBigSplash() { return bigSplashes->Spawn(); }

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        // Both are required, because the getters dereference them without a check.
        REQUIRED_FIELDS(d, smallSplashes, bigSplashes);
    }

protected:
    void OnInitialize() override;

private:
    Ref<EnemySplashController> smallSplashes;
    Ref<EnemySplashController> bigSplashes;
};

}  // namespace game
