#pragma once

#include "game/Prelude.h"
#include "game/base/HubReach.h"

namespace game {

class GameController;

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

    // Whether a hub has initialised it.
    bool HasHub() const { return hub != nullptr; }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        OPERATION(d, "PlayButtonSound", &GameBehaviour::PlayButtonSound);
        OPERATION(d, "BlockInteractionGenericButton", &GameBehaviour::BlockInteractionGenericButton);
    }

protected:
    virtual void OnInitialize() {}

    // Where the parts that a subclass declares (HUB_PARTS) come from.
    using HubOwner = GameBehaviour;

private:
    template <class Parts, class Owner>
    friend class HubReach;
    friend class OwnedByComponent;

    // What Initialize gave; a class reaches it only through the parts it declares (HUB_PARTS).
    Ref<BaseGameController> hub;
    // Where those parts find it, read as it stands.
    static constexpr Ref<BaseGameController> GameBehaviour::*HubOf = &GameBehaviour::hub;
};

}  // namespace game
