/*
 * Registers the smart button and toggle and implements the click window and state events they
 * share. Asking whether a press is blocked already claims the window, so ask once per press.
 */
#include "game/ui/widgets/controls/SmartCore.h"

#include "game/ui/widgets/controls/SmartButton.h"
#include "game/ui/widgets/controls/SmartToggle.h"

namespace game {

REGISTER(SmartButton);
REGISTER(SmartToggle);

bool SmartCore::IsBlockingInteraction(bool isInteractable) {
    // A control that is not interactable is refused first, so it cannot use up a window.
    return !isInteractable || BlockInteraction(delayInteraction) == BlockResult::Failed;
}

SmartCore::BlockResult SmartCore::BlockInteraction(float length) {
    // With a length of 0.5, a click at 10.0 blocks until 10.5; one at 10.3 fails and does not
    // extend it.
    if (Time::Now() < blockUntil) return BlockResult::Failed;
    blockUntil = Time::Now() + length;
    return BlockResult::Succeeded;
}

void SmartCore::DoStateTransition(ControlState state) {
    if (!useEvents) return;
    switch (state) {
        case ControlState::Normal: return onNormal.Invoke();
        case ControlState::Highlighted: return onHighlighted.Invoke();
        case ControlState::Pressed: return onPressed.Invoke();
        case ControlState::Disabled: return onDisabled.Invoke();
    }
}

void SmartCore::HandleTint(ControlTransition transition, const ControlColors& colors, ControlState state) {
    // Does not depend on `useEvents`.
    if (transition == ControlTransition::ColorTint) onColorTint.Invoke(colors.For(state));
}

}  // namespace game
