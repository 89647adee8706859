/*
 * Stores the new state before telling the listeners, so one that reads it back gets the new value.
 */
#include "game/base/ui/ExclamationMarker.h"

namespace game {

REGISTER(ExclamationMarker);

void ExclamationMarker::SetState(bool value) {
    if (std::exchange(state, value) != value) onStateChange.Invoke(value);
}

void ExclamationMarker::ResetToFalse() {
    SetState(false);
    onStateChange.Invoke(false);
}

}  // namespace game
