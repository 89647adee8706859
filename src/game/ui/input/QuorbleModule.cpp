#include "game/ui/input/QuorbleModule.h"

#include "game/base/BaseGameController.h"
#include "game/tutorial/InteractionBlocker.h"

namespace game {

REGISTER(QuorbleModule);

void QuorbleModule::Initialize(BaseGameController& controller) {
    blocker = controller.interactionBlocker;
}

bool QuorbleModule::IsGateClosed() const {
    return blocker && blocker->Blocked();
}

}  // namespace game
