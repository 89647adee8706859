/*
 * Returns the time of a curve's last key, or logs an error and returns 0 without keys.
 */
#include "game/core/values/ScaledCurve.h"

#include "game/core/DevLog.h"

namespace game {

float ScaledCurve::EndTime() const {
    if (!curve.keys.empty()) return curve.keys.back().time;
    DevLog::LogError(this, "A curve without keys has no end");
    return 0;
}

}  // namespace game
