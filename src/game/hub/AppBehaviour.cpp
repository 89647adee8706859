/*
 * Ties an app-level behaviour to its AppController, through which HubOf finds the game's hub.
 */
#include "game/base/AppBehaviour.h"

#include "game/hub/GameController.h"
#include "game/hub/app/AppController.h"

namespace game {

void AppBehaviour::Initialize(AppController& controller) {
    appController = &controller;
    SelfAssign(controller);
    // Runs last, so OnInitialize can already use appController.
    OnInitialize();
}

Ref<BaseGameController> AppBehaviour::HubOf(const AppBehaviour& owner) {
    if (!owner.appController) return nullptr;
    return owner.appController->gameController;
}

}  // namespace game
