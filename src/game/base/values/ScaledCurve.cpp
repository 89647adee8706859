/*
 * Takes a curve's end from its last key, so keys must be in time order.
 */
#include "game/base/values/ScaledCurve.h"

#include "game/base/DevLog.h"

namespace game {

float ScaledCurve::EndTime() const {
    if (!curve.keys.empty()) return curve.keys.back().time;
    DevLog::LogError(this, "A curve without keys has no end");
    return 0;
}

}  // namespace game
