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

    // The services put themselves here as they are initialised.
    void Register(AudioController& service);
    void Register(InternetCheckScript& service);
    void Register(Purchaser& service);

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, preferences, saveGame, appBehaviours);
    }

protected:
    // What the app holds. A service reaches the stores and the app through the parts that it declares
    // (APP_PARTS, HUB_PARTS); only the hub's own code reaches these.
    // These may be one and the same.
    Ref<ISaveController> preferences;
    Ref<ISaveController> saveGame;
    // Empty on the world map.
    Ref<GameController> gameController;
    Ref<AudioController> audioController;
    Ref<InternetCheckScript> internetCheck;
    Ref<Purchaser> purchaser;

    virtual void OnGameControllerAttached() = 0;
    void OnCreate() override;

private:
    // The hub's statics for the services and its part `audio`, the services' base, and the tools' view of every
    // service.
    friend class BaseGameController;
    friend class SoundService;
    friend class AppBehaviour;
    friend struct EveryAppPart;

    void InitializeStorage();

    inline static Ref<AppController> instance;

    // In the order they are initialised.
    std::vector<Ref<AppBehaviour>> appBehaviours;
    bool initialized = false;
    int previousScene = -1;
    int currentScene = -1;
};

}  // namespace game
