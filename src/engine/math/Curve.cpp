/*
 * Evaluates keyed curves and gradients by finding the first key later than the given time and
 * blending from the key before it. The factories build two-key curves whose tangents shape that
 * blend.
 */
#include "engine/math/Curve.h"

namespace engine {

Curve Curve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
    const float slope = toTime == fromTime ? 0 : (toValue - fromValue) / (toTime - fromTime);
    return {{{fromTime, fromValue, slope, slope}, {toTime, toValue, slope, slope}}};
}

Curve Curve::EaseInOut(float fromTime, float fromValue, float toTime, float toValue) {
    return {{{fromTime, fromValue}, {toTime, toValue}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Written as a negation so that NaN also takes the first value. Past this line a key before
    // `next` exists.
    if (!(time > keys.front().time)) return keys.front().value;
    const auto next = algo::FindIf(keys, [&](const Key& key) { return key.time > time; });
    if (next == keys.end()) return keys.back().value;

    const Key& from = next[-1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // Tangents are slopes, so `span` scales them to the stretch. Linear from (0, 0) to (2, 4) has
    // slope 2; at time 1 the tangent parts cancel, leaving 2.
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outTangent * rest - next->inTangent * t);
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return {};
    if (!(time > keys.front().time)) return keys.front().color;
    const auto next = algo::FindIf(keys, [&](const Key& key) { return key.time > time; });
    if (next == keys.end()) return keys.back().color;
    return Lerp(next[-1].color, next->color, InverseLerp(next[-1].time, next->time, time));
}

}  // namespace engine
