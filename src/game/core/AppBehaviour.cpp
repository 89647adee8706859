/*
 * Reaches the app-wide parts through the AppController that Initialize stores first, so the
 * accessors work from OnInitialize onwards but not before Initialize.
 */
#include "game/core/AppBehaviour.h"

#include "game/core/GameController.h"
#include "game/core/app/AppController.h"

namespace game {

void AppBehaviour::Initialize(AppController& controller) {
    appController = &controller;
    SelfAssign(controller);
    OnInitialize();
}

Ref<GameController> AppBehaviour::gameController() const {
    return appController->gameController;
}

GameSettings& AppBehaviour::gameSettings() const {
    return *gameController()->gameSettings;
}

ISaveController& AppBehaviour::saveGame() const {
    return *appController->saveGame;
}

}  // namespace game
