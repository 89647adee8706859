#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/values/Direction.h"

namespace game {

// Turns swipes, the arrow keys and W, A, S and D into directions, for something that the player steers.
class DirectionController : public GameBehaviour {
public:
    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        FIELDS(d, dragWidthCM, onDirection);
    }

    Event<Direction> onDirection;

private:
    void OnUpdate() override;
    void HandleSwipe();

    // The shortest swipe.
    float dragWidthCM = 0.2f;
    // Empty once the swipe has counted.
    std::optional<Vec2> swipeStart;
};

}  // namespace game
