#pragma once

#include "game/Prelude.h"

namespace game {

class AppBehaviour;
class AppController;
class AudioController;
class GameController;
class ISaveController;
class InternetCheckScript;
class Purchaser;

// The one object that outlives every scene change. It owns the two stores and starts the services that last
// as long as the app. Its scene is loaded beside whichever scene first asks for it.
class BaseAppController : public Component {
public:
    static bool HasInstance() { return instance.GetLife().Get() != nullptr; }
    static const Ref<AppController>& Instance() { return instance; }
    static void LoadAppController();

    bool Initialized() const { return initialized; }
    void AttachGameController(GameController& hub);
    // Reads the stores and initialises the services again.
    void HandleReload();

    // Puts both stores on the disk by the end of the frame.
    void Save();
    void DeleteFullReset();
    void DeleteSaveGame();
    void DeletePreferences();

    void SetCurrentScene();
    int PreviousScene() const { return previousScene; }

    static void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, preferences, saveGame, appBehaviours);
    }

    // These may be one and the same.
    Ref<ISaveController> preferences;
    Ref<ISaveController> saveGame;
    // Empty on the world map.
    Ref<GameController> gameController;

    // The services put themselves here.
    Ref<AudioController> audioController;
    Ref<InternetCheckScript> internetCheck;
    Ref<Purchaser> purchaser;

protected:
    virtual void OnGameControllerAttached() = 0;
    void OnCreate() override;

private:
    void InitializeStorage();

    inline static Ref<AppController> instance;

    // In the order they are initialised.
    std::vector<Ref<AppBehaviour>> appBehaviours;
    bool initialized = false;
    int previousScene = -1;
    int currentScene = -1;
};

}  // namespace game
