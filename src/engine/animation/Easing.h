#pragma once

#include "engine/core/NamedEnum.h"
#include "engine/math/Math.h"

namespace engine {

// Step holds the old value until the end.
NAMED_ENUM(Ease, Linear, Step, In, Out, InOut, CubicIn, CubicOut, BackIn, BackOut, ElasticOut, BounceOut);

// A curve's value for `t` strictly inside 0..1.
float EasedCurve(Ease ease, float t);

// `t` is limited to 0..1; the result may overshoot. The ends and a straight line are answered here, as they are
// most of what animations ask each frame.
inline float Eased(Ease ease, float t) {
    t = Clamp01(t);
    if (t == 0 || t == 1 || ease == Ease::Linear) return t;
    return EasedCurve(ease, t);
}
// The same for a `t` already within 0..1.
inline float EasedWithin(Ease ease, float t) {
    if (t == 0 || t == 1 || ease == Ease::Linear) return t;
    return EasedCurve(ease, t);
}

}  // namespace engine
