#pragma once

#include "game/Prelude.h"
#include "game/base/pools/EffectPool.h"
#include "game/base/pools/EffectPoolTimedObject.h"
#include "game/base/pools/PrefabPool.h"

namespace game {

// Chooses one of several pools by a number, such as a level. Numbers beyond either end take the nearest pool.
class EffectPoolArray : public Component {
public:
    void Handle(const EffectPoolArrayInfo& info);

    static constexpr void Describe(auto& d) {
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
