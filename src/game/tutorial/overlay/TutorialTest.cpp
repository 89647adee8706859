#include "game/tutorial/overlay/TutorialTest.h"

namespace game {

REGISTER(TutorialTest);

}  // namespace game
