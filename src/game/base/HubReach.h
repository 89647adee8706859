#pragma once

#include <functional>
#include "game/Prelude.h"
#include "game/base/BaseGameController.h"

namespace game {

// A class's view of the battle's hub: the parts that it declares, and nothing else. `Owner` is the base that
// knows where the hub is and lets only this read it, as its `HubOf`: a field (a component's own hub) or an
// operation (the battle attached to the app).
// It reads as empty while there is no hub and throws if used then, as a reference does.
template <class Parts, class Owner>
class HubReach {
public:
    explicit HubReach(const Owner& owner) : owner(&owner) {}
    HubReach(const HubReach&) = delete;
    HubReach& operator=(const HubReach&) = delete;
    ~HubReach() = default;

    Parts operator->() const { return Parts(*std::invoke(Owner::HubOf, *owner)); }
    Parts operator*() const { return Parts(*std::invoke(Owner::HubOf, *owner)); }
    explicit operator bool() const { return std::invoke(Owner::HubOf, *owner) != nullptr; }

private:
    const Owner* owner;
};

}  // namespace game

// Declares, beside a class's Describe, the parts of the hub that the class uses, by their names in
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
    ::game::HubReach<HubParts, HubOwner> controllers {                                                     \
        *this                                                                                              \
    }
#define HUB_PARTS_BIND(name, ...) name(hub.name) __VA_OPT__(, HUB_PARTS_BIND_AGAIN ENGINE_PARENS(__VA_ARGS__))
#define HUB_PARTS_BIND_AGAIN() HUB_PARTS_BIND
#define HUB_PARTS_MEMBER(name, ...)                   \
    decltype(::game::BaseGameController::name)& name; \
    __VA_OPT__(HUB_PARTS_MEMBER_AGAIN ENGINE_PARENS(__VA_ARGS__))
#define HUB_PARTS_MEMBER_AGAIN() HUB_PARTS_MEMBER
