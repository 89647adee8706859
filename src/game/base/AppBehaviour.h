#pragma once

#include "game/Prelude.h"

namespace game {

class AppController;
class BaseGameController;
class GameController;
class GameSettings;
class ISaveController;

// Base of the services that live in the application scene for the whole run. The application controller
// initialises each one, and it puts itself into its own field there. Its operations are defined in the
// hub (hub/AppBehaviour.cpp), since they read the controllers.
class AppBehaviour : public Component {
public:
    virtual void Initialize(AppController& controller);

    // Empty while no battle is attached.
    Ref<GameController> gameController() const;
    // The same hub, as the scene's controllers.
    Ref<BaseGameController> controllers() const;
    GameSettings& gameSettings() const;
    ISaveController& saveGame() const;

    Ref<AppController> appController;

protected:
    virtual void SelfAssign(AppController& controller) = 0;
    virtual void OnInitialize() {}
};

}  // namespace game
