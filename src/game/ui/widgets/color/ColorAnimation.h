#pragma once

#include "game/Prelude.h"

namespace game {

// Eases a graphic from one colour to another along a curve.
class ColorAnimation : public Component {
public:
    // Tweens that are running go on beside the new one.
    void StartAnim();
    void StartAnim(Color from, Color to);
    void Stop(Color color);

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, renderer);
        FIELDS(d, startColor, toColor, animationCurve, speed, noStop);
        OPERATION(d, "StartAnim", static_cast<void (ColorAnimation::*)()>(&ColorAnimation::StartAnim));
        OPERATIONS(d, Stop);
    }

private:
    Task Run();

    Ref<Graphic> renderer;
    Color startColor;
    Color toColor;
    Curve animationCurve = Curve::EaseInOut(0, 0, 1, 1);
    float speed = 1;
    bool noStop = false;
};

}  // namespace game
