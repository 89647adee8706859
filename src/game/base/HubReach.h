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

// The type of a part, from the pointer that a class's HubDoor holds to it.
template <class Pointer>
struct HubPartType;
template <class Part>
struct HubPartType<Part BaseGameController::*const> {
    using Type = Part;
};
template <class Pointer>
using HubPartOf = typename HubPartType<Pointer>::Type;

}  // namespace game

// Declares, beside a class's Describe, the parts of the hub that the class uses, by their names in
// BaseGameController; the class reaches them as `controllers->NAME` and reaches nothing else of the hub.
// The hub's run, its clock and its own operations are the part `run`.
//
//     HUB_PARTS(economy, stageActive, run);
//
// A class that declares none has no `controllers`. A subclass that declares its own list hides its base's.
#define HUB_PARTS(...)                                 \
    HUB_PARTS_STRUCT(HubParts, __VA_ARGS__);           \
    ::game::HubReach<HubParts, HubOwner> controllers { \
        *this                                          \
    }

// The struct of the parts that HUB_PARTS declares, bound to a hub, and the one door to them: the hub keeps its parts
// protected, so that a class that holds or makes a hub reaches none of them, and its `HubDoor`, a class of the hub
// that is never made, names the parts listed for the struct beside it and no other. Outside the hub only HUB_PARTS
// writes one (the layers' check names any other use, and any other class that derives from the hub).
#define HUB_PARTS_STRUCT(Parts, ...)                                                                    \
    struct Parts {                                                                                      \
        struct HubDoor : ::game::BaseGameController {                                                   \
            ENGINE_RESCAN(HUB_PARTS_DOOR(__VA_ARGS__))                                                  \
        };                                                                                              \
        explicit Parts(::game::BaseGameController& hub) : ENGINE_RESCAN(HUB_PARTS_BIND(__VA_ARGS__)) {} \
        const Parts* operator->() const { return this; }                                                \
        ENGINE_RESCAN(HUB_PARTS_MEMBER(__VA_ARGS__))                                                    \
    }
#define HUB_PARTS_DOOR(name, ...)                                   \
    static constexpr auto ENGINE_JOIN(name, Part) = &HubDoor::name; \
    __VA_OPT__(HUB_PARTS_DOOR_AGAIN ENGINE_PARENS(__VA_ARGS__))
#define HUB_PARTS_DOOR_AGAIN() HUB_PARTS_DOOR
#define HUB_PARTS_BIND(name, ...) \
    name(hub.*HubDoor::ENGINE_JOIN(name, Part)) __VA_OPT__(, HUB_PARTS_BIND_AGAIN ENGINE_PARENS(__VA_ARGS__))
#define HUB_PARTS_BIND_AGAIN() HUB_PARTS_BIND
#define HUB_PARTS_MEMBER(name, ...)                                      \
    ::game::HubPartOf<decltype(HubDoor::ENGINE_JOIN(name, Part))>& name; \
    __VA_OPT__(HUB_PARTS_MEMBER_AGAIN ENGINE_PARENS(__VA_ARGS__))
#define HUB_PARTS_MEMBER_AGAIN() HUB_PARTS_MEMBER
