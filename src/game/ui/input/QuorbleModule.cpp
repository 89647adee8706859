/*
 * Closes the pointer gate while the blocker given to Initialize is blocked; before that call the
 * gate is open.
 */
#include "game/ui/input/QuorbleModule.h"

#include "game/tutorial/InteractionBlocker.h"

namespace game {

REGISTER(QuorbleModule);

void QuorbleModule::Initialize(InteractionBlocker& gate) {
    blocker = &gate;
}

bool QuorbleModule::IsGateClosed() const {
    return blocker && blocker->Blocked();
}

}  // namespace game
