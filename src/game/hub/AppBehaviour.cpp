#include "game/base/AppBehaviour.h"

#include "game/hub/GameController.h"
#include "game/hub/app/AppController.h"

namespace game {

void AppBehaviour::Initialize(AppController& controller) {
    appController = &controller;
    SelfAssign(controller);
    OnInitialize();
}

Ref<GameController> AppBehaviour::gameController() const {
    return appController->gameController;
}

Ref<BaseGameController> AppBehaviour::controllers() const {
    return gameController();
}

GameSettings& AppBehaviour::gameSettings() const {
    return *gameController()->gameSettings;
}

ISaveController& AppBehaviour::saveGame() const {
    return *appController->saveGame;
}

}  // namespace game
