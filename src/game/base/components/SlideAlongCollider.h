#pragma once

#include "game/Prelude.h"
#include "game/base/components/Rigidbody.h"

namespace game {

// Takes hold of a body, slides it down a box, and lets it fall at the bottom.
class SlideAlongCollider : public Component {
public:
    void Slide(const Ref<CircleCollider>& collider);
    void Restart() { StopAllTasks(); }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, boxCollider, slideSpeedOverTime);
        FIELDS(d, gravity);
        OPERATIONS(d, Slide, Restart);
    }

private:
    Task SlideDown(Ref<Rigidbody> body);

    // The box is this object's rectangle.
    Ref<Object> boxCollider;
    // In local space.
    Vec2 gravity{0, -3};
    Curve slideSpeedOverTime;
};

}  // namespace game
