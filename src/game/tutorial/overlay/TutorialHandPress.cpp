/*
 * Counts down on each update and fires onPress when the delay runs out, whatever state the hand is
 * in.
 */
#include "game/tutorial/overlay/TutorialHandPress.h"

namespace game {

REGISTER(TutorialHandPress);

void TutorialHandPress::OnUpdate() {
    delayCurrent -= Time::Delta();
    if (delayCurrent > 0) return;
    // Restarting from the full delay means that a long frame gives one press, not several.
    delayCurrent = pressDelay;
    onPress.Invoke();
}

}  // namespace game
