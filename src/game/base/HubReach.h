#pragma once

#include <functional>
#include "game/Prelude.h"
#include "game/base/BaseGameController.h"

// A pointer to each of the parts named, for the hub's door.
#define HUB_PARTS_DOOR_OF(...) HUB_PARTS_DOOR(__VA_ARGS__)
#define HUB_PARTS_DOOR(name, ...)                                                      \
    static constexpr auto ENGINE_JOIN(name, Part) = &::game::BaseGameController::name; \
    __VA_OPT__(HUB_PARTS_DOOR_AGAIN ENGINE_PARENS(__VA_ARGS__))
#define HUB_PARTS_DOOR_AGAIN() HUB_PARTS_DOOR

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

    // Inline wherever a part is reached, with the struct's constructor, so that only the part used is looked up: a
    // compiler left to itself may keep the constructor a call that binds every part at each use.
    [[gnu::always_inline]] Parts operator->() const { return Parts(*std::invoke(Owner::HubOf, *owner)); }
    [[gnu::always_inline]] Parts operator*() const { return Parts(*std::invoke(Owner::HubOf, *owner)); }
    explicit operator bool() const { return std::invoke(Owner::HubOf, *owner) != nullptr; }

private:
    const Owner* owner;
};

// Every part of the hub and its run state, by its name in BaseGameController.
#define HUB_EVERY_PART                                                                                               \
    abTestController, gameSettings, artSettings, uiController, gameCamera, levelManager, infoBox, stageController,   \
        playerController, cardController, towerStateController, tutorialController, globalMoneyController,           \
        rateUsController, inputModule, mediumCurrency, premium, worldSetup, achievements, effects, notifications,    \
        checkForGDPR, mainCamera, localizationChange, offerController, tournament, boonController, buildInfo,        \
        reimbursement, goToScene, adRewards, hapticController, stageActive, inGameMenu, towers, enemies, bullets,    \
        attachers, interactionBlocker, towerDragging, autoMerging, backKey, economy, ads, run, launches, interfaces, \
        tutorial, gameState, initialized, blockSavegame, didShowMergeInfo, timeLeftBeforePushingMergeInfo,           \
        didShowTowerPickupInfo, IsCanShowTuto, onGameInit, onGameTime, onGameOver, clock, prefs, save, audio,        \
        adService, purchases, network, remote, app

// The one door to the hub's parts, which the hub keeps private: a pointer to each, `NAMEPart`, for the structs that
// HUB_PARTS writes and for the tools' view of every part (hub/EveryHubPart.h). A class derived from the hub reaches
// none of them; outside those two nothing names the door (the layers' check).
class HubDoor {
public:
    ENGINE_RESCAN(HUB_PARTS_DOOR_OF(HUB_EVERY_PART))
};

// The type of a part, from the pointer that the door holds to it.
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
// The parts are the class's own and its subclasses': a class that it owns or hands itself to reaches none of them
// through it, and declares what it needs itself or is handed it. What follows the declaration is public.
#define HUB_PARTS(...)                                       \
protected:                                                   \
    HUB_PARTS_STRUCT(HubParts, __VA_ARGS__);                 \
    ::game::HubReach<HubParts, HubOwner> controllers{*this}; \
                                                             \
public:                                                      \
    static_assert(true)

// The struct of the parts that HUB_PARTS declares, bound to a hub through the door. Outside the hub only HUB_PARTS
// writes one (the layers' check names any other).
#define HUB_PARTS_STRUCT(Parts, ...)                                           \
    struct Parts {                                                             \
        [[gnu::always_inline]] explicit Parts(::game::BaseGameController& hub) \
            : ENGINE_RESCAN(HUB_PARTS_BIND(__VA_ARGS__)) {}                    \
        const Parts* operator->() const { return this; }                       \
        ENGINE_RESCAN(HUB_PARTS_MEMBER(__VA_ARGS__))                           \
    }
#define HUB_PARTS_BIND(name, ...) \
    name(hub.*::game::HubDoor::ENGINE_JOIN(name, Part)) __VA_OPT__(, HUB_PARTS_BIND_AGAIN ENGINE_PARENS(__VA_ARGS__))
#define HUB_PARTS_BIND_AGAIN() HUB_PARTS_BIND
#define HUB_PARTS_MEMBER(name, ...)                                              \
    ::game::HubPartOf<decltype(::game::HubDoor::ENGINE_JOIN(name, Part))>& name; \
    __VA_OPT__(HUB_PARTS_MEMBER_AGAIN ENGINE_PARENS(__VA_ARGS__))
#define HUB_PARTS_MEMBER_AGAIN() HUB_PARTS_MEMBER
