/*
 * Steps a wandering value towards its goal at a frame-rate independent speed.
 */
#include "game/base/values/MutatingFloat.h"

namespace game {

float MutatingFloat::MutateOverTime() {
    if (value == newValue || std::isnan(newValue)) MutateGoal();
    return value = MoveTowards(value, newValue, Time::Delta() * speed);
}

}  // namespace game
