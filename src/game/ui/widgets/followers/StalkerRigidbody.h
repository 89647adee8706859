#pragma once

#include "game/Prelude.h"
#include "game/ui/widgets/followers/Stalker.h"

namespace game {

// A follower that moves in the physics step, so that triggers see every place it passes.
class StalkerRigidbody : public Stalker {
private:
    void OnLateUpdate() override {}
    void OnFixedUpdate() override { UpdateMovement(); }
};

}  // namespace game
