#include "game/ui/input/QuorbleModule.h"

#include "game/hub/GameController.h"
#include "game/tutorial/InteractionBlocker.h"

namespace game {

REGISTER(QuorbleModule);

void QuorbleModule::Initialize(GameController& controller) {
    gameController = &controller;
}

bool QuorbleModule::IsGateClosed() const {
    return gameController && gameController->interactionBlocker->Blocked();
}

}  // namespace game
