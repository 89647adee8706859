/*
 * Lets content pick a shake by its zero-based place in the list; the entry's name then decides
 * whether a running shake is stopped first.
 */
#pragma once

#include "game/Prelude.h"
#include "game/base/ui/CameraShake.h"

namespace game {

// Named shakes for one CameraShake.
class CameraShakeArray : public Component {
public:
    void Shake(int index);

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, cameraShake);
        FIELDS(d, array);
        OPERATIONS(d, Shake);
    }

    Ref<CameraShake> cameraShake;
    std::vector<CameraShake::ShakeData> array;
};

}  // namespace game
