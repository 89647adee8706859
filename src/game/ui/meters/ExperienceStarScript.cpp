/*
 * Sends a star back through the controller that Spawn stored in it, so Deactivate needs a spawned
 * star.
 */
#include "game/ui/meters/ExperienceStarScript.h"

#include "game/ui/meters/ExperienceParticleController.h"

namespace game {

REGISTER(ExperienceStarScript);

void ExperienceStarScript::Deactivate() {
    controller->Deactivate(*this, true);
}

}  // namespace game
