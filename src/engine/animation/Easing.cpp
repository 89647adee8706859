/*
 * Maps an ease to its curve, mostly by running the tweeny function for it between 0 and 1, so that
 * callers can scale the result to their own range.
 */
#include "engine/animation/Easing.h"

#include <tweeny/easing.h>

namespace engine {

float EasedCurve(Ease ease, float t) {
    using tweeny::easing;
    switch (ease) {
        case Ease::Linear: return t;
        // Zero all the way: `Eased` answers 1 itself at `t` == 1, and the jump comes from there.
        case Ease::Step: return 0;
        case Ease::In: return easing::quadraticInEasing::run(t, 0.0f, 1.0f);
        case Ease::Out: return easing::quadraticOutEasing::run(t, 0.0f, 1.0f);
        case Ease::InOut: return easing::sinusoidalInOutEasing::run(t, 0.0f, 1.0f);
        case Ease::CubicIn: return easing::cubicInEasing::run(t, 0.0f, 1.0f);
        case Ease::CubicOut: return easing::cubicOutEasing::run(t, 0.0f, 1.0f);
        case Ease::BackIn: return easing::backInEasing::run(t, 0.0f, 1.0f);
        case Ease::BackOut: return easing::backOutEasing::run(t, 0.0f, 1.0f);
        case Ease::ElasticOut: return easing::elasticOutEasing::run(t, 0.0f, 1.0f);
        case Ease::BounceOut: return easing::bounceOutEasing::run(t, 0.0f, 1.0f);
    }
    return t;
}

}  // namespace engine
