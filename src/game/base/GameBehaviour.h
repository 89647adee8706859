#pragma once

#include "game/Prelude.h"
#include "game/base/BaseGameController.h"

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

    static void Describe(auto& d) {
        Component::Describe(d);
        d.Operation("PlayButtonSound", &GameBehaviour::PlayButtonSound);
        d.Operation("BlockInteractionGenericButton", &GameBehaviour::BlockInteractionGenericButton);
    }

protected:
    virtual void OnInitialize() {}

private:
    template <class Parts>
    friend class HubReach;

    // What Initialize gave; a class reaches it only through the parts it declares (HUB_PARTS).
    Ref<BaseGameController> hub;
};

// A component's view of the hub: the parts that its class declares, and nothing else. It reads as empty until
// Initialize and throws if used then, as a reference does.
template <class Parts>
class HubReach {
public:
    explicit HubReach(const GameBehaviour& owner) : owner(&owner) {}
    HubReach(const HubReach&) = delete;
    HubReach& operator=(const HubReach&) = delete;
    ~HubReach() = default;

    Parts operator->() const { return Parts(*owner->hub); }
    Parts operator*() const { return Parts(*owner->hub); }
    explicit operator bool() const { return owner->hub != nullptr; }

private:
    const GameBehaviour* owner;
};

}  // namespace game

// Declares, beside a component's Describe, the parts of the hub that the class uses, by their names in
// BaseGameController; the class reaches them as `controllers->NAME` and reaches nothing else of the hub.
// The hub's run, its clock and its own operations are the part `run`.
//
//     HUB_PARTS(economy, stageActive, run);
//
// A class that declares none has no `controllers`. A subclass that declares its own list hides its base's.
#define HUB_PARTS(...)                                                                                     \
    struct HubParts {                                                                                      \
        explicit HubParts(::game::BaseGameController& hub) : ENGINE_RESCAN(HUB_PARTS_BIND(__VA_ARGS__)) {} \
        const HubParts* operator->() const { return this; }                                                \
        ENGINE_RESCAN(HUB_PARTS_MEMBER(__VA_ARGS__))                                                       \
    };                                                                                                     \
    ::game::HubReach<HubParts> controllers {                                                               \
        *this                                                                                              \
    }
#define HUB_PARTS_BIND(name, ...) name(hub.name) __VA_OPT__(, HUB_PARTS_BIND_AGAIN ENGINE_PARENS(__VA_ARGS__))
#define HUB_PARTS_BIND_AGAIN() HUB_PARTS_BIND
#define HUB_PARTS_MEMBER(name, ...)                   \
    decltype(::game::BaseGameController::name)& name; \
    __VA_OPT__(HUB_PARTS_MEMBER_AGAIN ENGINE_PARENS(__VA_ARGS__))
#define HUB_PARTS_MEMBER_AGAIN() HUB_PARTS_MEMBER
