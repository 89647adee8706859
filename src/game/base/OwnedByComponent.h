#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

namespace game {

// Base of a class that a component owns and that uses parts of the hub for its own code: it declares them
// (HUB_PARTS) and finds them through the hub that its owner was given, so that it reaches neither its owner's
// parts nor any other.
class OwnedByComponent {
public:
    explicit OwnedByComponent(const GameBehaviour& owner) : owner(&owner) {}

protected:
    using HubOwner = OwnedByComponent;

private:
    template <class Parts, class Owner>
    friend class HubReach;

    static const Ref<BaseGameController>& HubOf(const OwnedByComponent& owned) { return owned.owner->hub; }

    const GameBehaviour* owner;
};

}  // namespace game
