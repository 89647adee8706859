#include "game/ui/input/QuorbleModule.h"

#include "game/base/BaseGameController.h"
#include "game/tutorial/InteractionBlocker.h"

namespace game {

REGISTER(QuorbleModule);

void QuorbleModule::Initialize(BaseGameController& controller) {
    gameController = &controller;
}

bool QuorbleModule::IsGateClosed() const {
    return gameController && gameController->interactionBlocker->Blocked();
}

}  // namespace game
