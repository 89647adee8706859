/*
 * Fires onDisabled or onNormal before Button carries out the transition, so listeners run ahead of
 * it; other states fire neither.
 */
#include "game/ui/input/EventingButton.h"

namespace game {

REGISTER(EventingButton);

void EventingButton::DoStateTransition(ControlState newState, bool instant) {
    if (newState == ControlState::Disabled) onDisabled.Invoke();
    if (newState == ControlState::Normal) onNormal.Invoke();
    Button::DoStateTransition(newState, instant);
}

}  // namespace game
