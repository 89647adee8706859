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

    static void Describe(auto& d) {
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

// Chooses one of several pools by a number, such as a level. Numbers beyond either end take the nearest pool.
class EffectPoolArray : public Component {
public:
    void Handle(const EffectPoolArrayInfo& info);

    static void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, array, offset);
        OPERATIONS(d, Handle);
    }

private:
    std::vector<Ref<EffectPool>> array;
    // The number that means the first pool.
    int offset = 1;
};

}  // namespace game
