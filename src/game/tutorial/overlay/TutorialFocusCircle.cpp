/*
 * Stores the size before ShowOn, because showing already applies it through UpdateSize.
 */
#include "game/tutorial/overlay/TutorialFocusCircle.h"

namespace game {

REGISTER(TutorialFocusCircle);

void TutorialFocusCircle::Show(Object& newTarget, float size) {
    radius = size;
    ShowOn(newTarget);
}

}  // namespace game
