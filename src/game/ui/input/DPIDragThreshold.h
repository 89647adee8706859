#pragma once

#include "engine/render/Camera.h"
#include "game/Prelude.h"

namespace game {

// Scales the drag threshold with the screen's density, so that a drag takes the same distance everywhere.
class DPIDragThreshold : public Component {
public:
    void UpdateNow();

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, eventSystem);
        FIELDS(d, baseDragThreshold);
        OPERATIONS(d, UpdateNow);
    }

protected:
    void OnStart() override { UpdateNow(); }

private:
    Ref<PointerModule> eventSystem;
    // Pixels at 160 dots an inch.
    int baseDragThreshold = 5;
};

}  // namespace game
