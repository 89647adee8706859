/*
 * Dereferencing a HubTutorial reads the gates of its hub's own tutorial controller.
 */
#include "game/base/HubTutorial.h"

#include "game/base/BaseGameController.h"
#include "game/tutorial/TutorialController.h"

namespace game {

const TutorialGates& HubTutorial::operator*() const {
    return *hub->tutorialController;
}

}  // namespace game
