#pragma once

#include "engine/input/PointerModule.h"

namespace engine {

// Moves a content object, its child, under drags and the wheel, with inertia and springy ends. The
// object's own rectangle is the viewport: give it a Mask and a graphic that catches touches. The
// wheel is also sent to the object's drag handlers as a short drag.
class ScrollView : public Component, public DragHandler {
public:
    // 0..1 on each axis; 1 is the top and the right end.
    Vec2 NormalizedPosition() const;
    void SetVerticalPosition(float normalized);
    void SetHorizontalPosition(float normalized);
    void StopMovement() { velocity = Vec2(0); }

    void OnPotentialDrag(const Pointer& pointer) override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, content);
        FIELDS(d, horizontal, vertical, onValueChanged);
    }

    Ref<Object> content;
    bool horizontal = false;
    bool vertical = true;
    Vec2 velocity{0};
    Event<Vec2> onValueChanged;

protected:
    void OnDisable() override;

private:
    void OnLateUpdate() override;
    // The content's anchored positions at which it still covers the viewport.
    Rect Limits() const;
    Vec2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }

    bool dragging = false;
    Vec2 lastPosition{0};
    Vec2 lastNormalized{-1};
};

}  // namespace engine
