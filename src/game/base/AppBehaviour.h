#pragma once

#include "game/Prelude.h"
#include "game/base/AppServices.h"
#include "game/base/HubReach.h"

namespace game {

class AppBehaviour;
class AppController;

// What the application scene hands its own services, with or without a battle: the two stores and the app.
// Like the hub's, each part holds nothing and reaches the app when it is used. Only a service's base makes one,
// so that nothing else reaches the stores or the app without declaring them.
class AppScene {
public:
    AppScene(const AppScene&) = delete;
    AppScene& operator=(const AppScene&) = delete;
    ~AppScene() = default;

    GameStore prefs{ServiceKey{}, GameStore::Kind::Preferences};
    GameStore save{ServiceKey{}, GameStore::Kind::SaveGame};
    AppService app{ServiceKey{}};

private:
    friend class AppBehaviour;
    AppScene() = default;
};

// A service's view of the application scene: the parts of it that its class declares (APP_PARTS). Like the parts,
// it reaches the running app at each use, before Initialize as after it; `appScene->app` says whether one runs.
template <class Parts>
class AppReach {
public:
    explicit AppReach(const AppBehaviour& owner) : owner(&owner) {}
    AppReach(const AppReach&) = delete;
    AppReach& operator=(const AppReach&) = delete;
    ~AppReach() = default;

    Parts operator->() const;

private:
    const AppBehaviour* owner;
};

// Base of the services that live in the application scene for the whole run. The application controller
// initialises each one, and it puts itself into its own field there. A service declares what it uses: of the
// application scene with APP_PARTS, of the battle attached to the app with HUB_PARTS (empty while none is).
// Its operations are defined in the hub (hub/AppBehaviour.cpp), since they read the application controller.
class AppBehaviour : public Component {
public:
    virtual void Initialize(AppController& controller);

protected:
    virtual void SelfAssign(AppController& controller) = 0;
    virtual void OnInitialize() {}

    // Where the parts that a subclass declares come from.
    using HubOwner = AppBehaviour;

private:
    template <class Parts, class Owner>
    friend class HubReach;
    template <class Parts>
    friend class AppReach;
    // The battle attached to the app; empty while none is.
    static Ref<BaseGameController> HubOf(const AppBehaviour& owner);

    // Set by Initialize.
    Ref<AppController> appController;
    AppScene scene;
};

template <class Parts>
Parts AppReach<Parts>::operator->() const {
    return Parts(owner->scene);
}

}  // namespace game

// Declares, beside a service's Describe, the parts of the application scene that the class uses, by their names
// in AppScene (`prefs`, `save`, `app`); the class and its subclasses reach them as `appScene->NAME`, a class that
// declares none has no `appScene`, and what follows the declaration is public.
//
//     APP_PARTS(prefs, app);
#define APP_PARTS(...)                                                                                   \
protected:                                                                                               \
    struct AppParts {                                                                                    \
        explicit AppParts(const ::game::AppScene& scene) : ENGINE_RESCAN(APP_PARTS_BIND(__VA_ARGS__)) {} \
        const AppParts* operator->() const { return this; }                                              \
        ENGINE_RESCAN(APP_PARTS_MEMBER(__VA_ARGS__))                                                     \
    };                                                                                                   \
    ::game::AppReach<AppParts> appScene{*this};                                                          \
                                                                                                         \
public:                                                                                                  \
    static_assert(true)
#define APP_PARTS_BIND(name, ...) name(scene.name) __VA_OPT__(, APP_PARTS_BIND_AGAIN ENGINE_PARENS(__VA_ARGS__))
#define APP_PARTS_BIND_AGAIN() APP_PARTS_BIND
#define APP_PARTS_MEMBER(name, ...)               \
    const decltype(::game::AppScene::name)& name; \
    __VA_OPT__(APP_PARTS_MEMBER_AGAIN ENGINE_PARENS(__VA_ARGS__))
#define APP_PARTS_MEMBER_AGAIN() APP_PARTS_MEMBER
