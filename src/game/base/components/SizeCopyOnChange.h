#pragma once

#include "game/Prelude.h"

namespace game {

// Makes another rectangle follow the size of its own, in the two frames after each change.
class SizeCopyOnChange : public Component {
public:
    void UpdateLayout();
    void StopRunning() { run = 0; }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, copyTo, copyHeight, copyWidth, add);
        OPERATIONS(d, UpdateLayout, StopRunning);
    }

private:
    void OnEnable() override { StopRunning(); }
    void OnRectChanged() override;
    Task CopyWhilePending();

    Ref<Object> copyTo;
    bool copyHeight = false;
    bool copyWidth = false;
    Vec2 add{0};
    TaskHandle running;
    // Updates still to come.
    int run = 0;
};

}  // namespace game
