/*
 * Stores the size first, since ShowOn resizes the hole within the same call.
 */
#include "game/tutorial/overlay/TutorialFocusRoundedRect.h"

namespace game {

REGISTER(TutorialFocusRoundedRect);

void TutorialFocusRoundedRect::Show(Object& newTarget, Vec2 newSize) {
    size = newSize;
    ShowOn(newTarget);
}

}  // namespace game
