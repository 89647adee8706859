#pragma once

#include "game/Prelude.h"
#include "game/base/pools/PrefabPool.h"

namespace game {

class EffectPool;

// An effect that goes back to its pool after a fixed time.
class EffectPoolTimedObject : public Component {
public:
    // Starts the time over.
    void Animate(float seconds);

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, time);
    }

    float time = 3;
    Ref<EffectPool> parent;

private:
    Task ReleaseAfter(float seconds);

    TaskHandle isAnimating;
};

}  // namespace game
