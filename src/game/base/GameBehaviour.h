#pragma once

#include "game/Prelude.h"
#include "game/base/BaseGameController.h"

namespace game {

class ArtSettings;
class AudioController;
class GameController;
class GameSettings;
class IAdController;
class ISaveController;
class RemoteController;
class TutorialGates;
class UIResourced;
struct AdSettings;

// Base of every component of the battle scene. It is inert until the hub, or an owner that has the hub,
// calls Initialize, which happens again on every restart and works on hidden objects too. Its operations
// are defined in the hub (hub/GameBehaviour.cpp), whose parts they reach.
class GameBehaviour : public Component {
public:
    void Initialize(GameController& controller);
    // A class that overrides this needs `using GameBehaviour::Initialize;` to keep the other form.
    virtual void Initialize(GameBehaviour& parent);

    // The step that an owner gives; the engine never calls it.
    virtual void HandleUpdate() {}

    virtual bool IsRunning() const;
    virtual bool IsNotRunning() const;

    virtual Vec2 Position() const { return GetObject().Position(); }
    virtual void SetPosition(Vec2 position) { GetObject().SetPosition(position); }

    virtual void PlayButtonSound();
    // Ignores further taps for half a second.
    void BlockInteractionGenericButton();

    // These need the hub.
    GameSettings& gameSettings() const;
    ArtSettings& artSettings() const;
    AdSettings& adSettings() const;
    // What the tutorial answers before a part acts.
    const TutorialGates& Tutorial() const;
    virtual UIResourced& ResourcedUI() const;

    // These need only the application controller.
    static ISaveController& saveGame();
    static ISaveController& preferences();
    static IAdController& adController();
    static Ref<RemoteController> RemoteSettings();
    // Empty before Initialize.
    Ref<AudioController> audioController() const;

    static void Describe(auto& d) {
        Component::Describe(d);
        d.Operation("PlayButtonSound", &GameBehaviour::PlayButtonSound);
        d.Operation("BlockInteractionGenericButton", &GameBehaviour::BlockInteractionGenericButton);
    }

    Ref<GameController> gameController;
    // The same hub, as the scene's controllers (BaseGameController.h): what most components need of it.
    Ref<BaseGameController> controllers;

protected:
    virtual void OnInitialize() {}
};

}  // namespace game
