#pragma once

#include "game/Prelude.h"
#include "game/base/pools/EffectPoolTimedObject.h"
#include "game/base/pools/PrefabPool.h"

namespace game {

// Shows a short effect at each position it is given, usually by an event.
class EffectPool : public PrefabPool<EffectPoolTimedObject> {
public:
    void Handle(Vec2 position) { Play(position, std::nullopt); }
    void Play(Vec2 position, std::optional<float> localRotation);
    void Release(EffectPoolTimedObject& effect) { Deactivate(effect, hideEffectWhenDone); }

    static constexpr void Describe(auto& d) {
        PrefabPool::Describe(d);
        FIELDS(d, overrideTime, time, hideEffectWhenDone);
        OPERATIONS(d, Handle);
    }

private:
    void OnInitialize() override;

    // Gives every effect the pool's `time` in place of its own.
    bool overrideTime = false;
    float time = 3;
    bool hideEffectWhenDone = true;
};

struct EffectPoolArrayInfo {
    int index = 0;
    Vec2 position{0};
};

}  // namespace game
