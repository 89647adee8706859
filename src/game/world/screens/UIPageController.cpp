/*
 * Registers the component, whose methods are all inline in the header.
 */
#include "game/world/screens/UIPageController.h"

namespace game {

REGISTER(UIPageController);

}  // namespace game
