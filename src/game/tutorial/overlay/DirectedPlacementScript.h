#pragma once

#include "game/Prelude.h"

namespace game {

// The drag hint on the battlefield: a hand that glides from a tower to where it should go, and back.
class DirectedPlacementScript : public Component {
public:
    void Setup(Object& from, Object& to);
    Ref<Object> Start() const { return start; }
    Ref<Object> End() const { return end; }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, hand);
        FIELDS(d, progressCurve, speedAnimation, circle, onReset, onStartPlayingForward, onStartPlayingBackward);
    }

private:
    void OnUpdate() override;

    Curve progressCurve = Curve::EaseInOut(0, 0, 1, 1);
    // World units a second.
    float speedAnimation = 1;
    Ref<Object> hand;
    Ref<Object> circle;
    Event<> onReset, onStartPlayingForward, onStartPlayingBackward;

    Ref<Object> start;
    Ref<Object> end;
    float distance = 0;
    float progressCurrent = 0;
    bool moveForward = true;
};

}  // namespace game
