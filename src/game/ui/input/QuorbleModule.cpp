#include "game/ui/input/QuorbleModule.h"

#include "game/GameController.h"
#include "game/InteractionBlocker.h"

namespace game {

REGISTER(QuorbleModule);

void QuorbleModule::Initialize(GameController& controller) {
    gameController = &controller;
}

bool QuorbleModule::IsGateClosed() const {
    return gameController && gameController->interactionBlocker->Blocked();
}

}  // namespace game
