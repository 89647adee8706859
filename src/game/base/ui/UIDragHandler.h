#pragma once

#include "game/Prelude.h"

namespace game {

// Tells of every drag step over its object, with the wheel's turn.
class UIDragHandler : public Component, public DragHandler {
public:
    void OnDrag(const Pointer& pointer) override { onDrag.Invoke({0, pointer.wheel}); }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, onDrag);
    }

    Event<Vec2> onDrag;
};

}  // namespace game
