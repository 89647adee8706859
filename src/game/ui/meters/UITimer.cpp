/*
 * Stores the new value before raising the event, so listeners get the up-to-date fraction: 5 of 20
 * gives 0.25.
 */
#include "game/ui/meters/UITimer.h"

namespace game {

REGISTER(UITimer);

void UITimer::SetMax(float value) {
    max = value;
    onLerpChange.Invoke(LerpValue());
}

void UITimer::SetCurrent(float value) {
    current = value;
    onLerpChange.Invoke(LerpValue());
}

}  // namespace game
