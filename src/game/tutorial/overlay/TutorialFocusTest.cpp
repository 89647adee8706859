/*
 * Registers the component, whose behaviour is inline in its header.
 */
#include "game/tutorial/overlay/TutorialFocusTest.h"

namespace game {

REGISTER(TutorialFocusTest);

}  // namespace game
